// foldgrid: the host program. Loads Foldgrid.ucrv at run time and drives table
// objects only through the exported functions and the virtual interface.
#include <cstdio>

int main() {
    std::puts("foldgrid");
    return 0;
}
