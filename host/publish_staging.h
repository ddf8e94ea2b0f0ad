#pragma once
// Everything one publish writes, gathered in a hidden folder inside the publish folder
// and moved into place only once all of it is there, the page last: a publish that
// fails leaves the site as it was, and one that is killed leaves only the hidden
// folder, which the next publish into that folder removes (it carries our mark; a user's
// folder of such a name stays).
#include <cstddef>
#include <filesystem>
#include <string>

class PublishStaging {
public:
    // HostError naming the publish folder when no staging folder can be made in it.
    explicit PublishStaging(std::filesystem::path target);
    // Removes whatever is still staged.
    ~PublishStaging();
    PublishStaging(const PublishStaging&) = delete;
    PublishStaging& operator=(const PublishStaging&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Where a staged file, named relative to the staging folder, is published.
    std::filesystem::path Target(const std::string& relative) const;
    bool Holds(const std::string& relative) const;
    // Stages a file of the host's own; HostError naming its target.
    void WriteFile(const std::string& relative, const void* data, std::size_t size) const;
    // Moves every staged file into the publish folder, the file named last at the end,
    // and syncs the folders it went into; HostError naming the file that could not go.
    // Each gets the mode of the file it replaces, read for all, or the page's 0644, so that
    // a web server of another user reads them whatever the umask.
    // A file that cannot go stops the publish before any has moved wherever that can
    // be seen beforehand (a folder in its way, a folder that cannot be written).
    void MoveIntoPlace(const std::string& last);

private:
    std::filesystem::path Staged(const std::string& relative) const;

    std::filesystem::path m_target;
    std::filesystem::path m_path;
    int m_lock = -1;
};
