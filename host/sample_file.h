#pragma once
// The sample order list that comes with the program, for the guide's first steps.
#include <string>
#include <vector>

// Where the sample is looked for, first to last: beside the program (a build folder),
// then in share/foldgrid beside the program's folder (an installed tree: bin/foldgrid).
std::vector<std::string> SampleCandidates(const std::string& programFolder);

// The first of SampleCandidates for the running program that exists, as an absolute
// path; HostError when none does.
std::string FindSampleFile();
