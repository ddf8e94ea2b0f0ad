// foldgrid preview: publishes a table into a temporary folder and serves that folder on
// 127.0.0.1 until Ctrl-C. PHP's built-in server serves every page: it runs a MySQL
// table's index.php and hands out plain pages and carried files as they are.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "host/command.h"
#include "host/host_error.h"
#include "host/local_data_file.h"
#include "host/publish_table.h"
#include "host/table_file.h"
#include "platform/int_text.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kServerProgram = "php";
constexpr int kStartAttempts = 3;
constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr int kExitCannotExec = 127;

std::string ErrnoText() { return std::strerror(errno); }

// Blocks the stop signals while it lives, so that only sigwait takes them and the
// temporary folder is always removed; restores the old mask on the way out.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&m_set);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&m_set, signal);
        pthread_sigmask(SIG_BLOCK, &m_set, &m_previous);
    }
    ~StopSignals() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    const sigset_t& Set() const { return m_set; }
    const sigset_t& Previous() const { return m_previous; }

private:
    sigset_t m_set;
    sigset_t m_previous;
};

// A new folder below the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "foldgrid-preview-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw HostError("cannot create a temporary folder: " + ErrnoText());
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The server in its own process group, so that a Ctrl-C reaches only us and we stop it.
class ServerProcess {
public:
    ServerProcess(const std::string& folder, int port, const sigset_t& childMask) {
        const std::string address = "127.0.0.1:" + std::to_string(port);
        m_pid = fork();
        if (m_pid < 0) throw HostError("cannot start the page server: " + ErrnoText());
        if (m_pid == 0) {
            setpgid(0, 0);
            pthread_sigmask(SIG_SETMASK, &childMask, nullptr);
            const int null = open("/dev/null", O_RDWR);
            for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, stream);
            execlp(kServerProgram, kServerProgram, "-S", address.c_str(), "-t", folder.c_str(),
                   static_cast<char*>(nullptr));
            _exit(kExitCannotExec);
        }
        setpgid(m_pid, m_pid);
    }
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // True once the server has ended; its exit status goes into status.
    bool Ended(int& status) {
        if (m_pid <= 0) return true;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_pid = -1;
        return true;
    }

    void Stop() {
        if (m_pid <= 0) return;
        kill(-m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port that nothing listens on right now; the server may still lose it to a racer,
// which the caller meets by trying again.
int FreePort() {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0) throw HostError("cannot open a socket: " + ErrnoText());
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    const bool ok = bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(socketFd);
    if (!ok) throw HostError("cannot find a free port on 127.0.0.1: " + ErrnoText());
    return ntohs(address.sin_port);
}

bool Accepts(int port) {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0) return false;
    sockaddr_in address = Loopback(port);
    const bool ok = connect(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return ok;
}

enum class StartResult { kServing, kEnded, kCannotExec };

StartResult WaitUntilServing(ServerProcess& server, int port) {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (server.Ended(status)) {
            const bool cannotExec = WIFEXITED(status) && WEXITSTATUS(status) == kExitCannotExec;
            return cannotExec ? StartResult::kCannotExec : StartResult::kEnded;
        }
        if (Accepts(port)) return StartResult::kServing;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return StartResult::kEnded;
}

// Removes "--NAME VALUE" from args; false when it is not there.
bool TakeValueOption(CommandArgs& args, const std::string& name, std::string& value) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 == args.size()) throw HostError(name + " needs a value");
        value = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        return true;
    }
    return false;
}

// 0 (any free port) when "--port" is absent.
int TakePortOption(CommandArgs& args) {
    std::string text;
    if (!TakeValueOption(args, "--port", text)) return 0;
    const LeadingNumber port = ReadLeadingNumber(text);
    if (text.empty() || port.length != text.size() || port.value < 1 || port.value > 65535) {
        throw HostError("--port needs a number from 1 to 65535, not '" + text + "'");
    }
    return port.value;
}

PublishOptions TakePublishOptions(CommandArgs& args, bool& allowMissingData) {
    PublishOptions options;
    allowMissingData = TakeFlagOption(args, "--allow-missing-data");
    options.folders = TakeFolderOptions(args);
    if (std::string id; TakeValueOption(args, "--id", id)) options.id = FromUtf8(id);
    TakeValueOption(args, "--page", options.pageName);
    if (std::string language; TakeValueOption(args, "--lang", language)) options.language = FromUtf8(language);
    for (const std::string& arg : args) {
        if (arg.rfind("--", 0) == 0) throw HostError("unknown option " + arg + " (foldgrid preview --help)");
    }
    if (args.size() != 1) throw HostError("preview needs one table FILE (foldgrid preview --help)");
    options.title = FromUtf8(fs::path(args[0]).stem().string());
    return options;
}

}  // namespace

int RunPreview(HostContext& host, CommandArgs args) {
    const int requestedPort = TakePortOption(args);
    bool allowMissingData = false;
    PublishOptions options = TakePublishOptions(args, allowMissingData);
    const std::string& file = args[0];
    const Bytes stored = ReadFileBytes(file);
    if (!allowMissingData) RequireLocalDataFile(stored, file);

    // Declared first so that it is restored last, after the folder is gone.
    StopSignals signals;
    TempFolder folder;
    options.folder = folder.Path();
    CheckPublishOptions(options);
    const std::string page = fs::path(PublishTable(host.module(), stored, file, options)).filename().string();

    for (int attempt = 1;; ++attempt) {
        const int port = requestedPort ? requestedPort : FreePort();
        ServerProcess server(folder.Path(), port, signals.Previous());
        const StartResult started = WaitUntilServing(server, port);
        if (started == StartResult::kCannotExec) {
            throw HostError(std::string("cannot run '") + kServerProgram + "' to serve the page (install php-cli)");
        }
        if (started == StartResult::kEnded) {
            if (requestedPort || attempt == kStartAttempts) {
                throw HostError("the page server could not listen on 127.0.0.1:" + std::to_string(port));
            }
            continue;
        }
        std::printf("http://127.0.0.1:%d/%s\n", port, page.c_str());
        std::fflush(stdout);
        std::fprintf(stderr, "foldgrid: serving %s; press Ctrl-C to stop\n", folder.Path().c_str());
        for (;;) {
            int signal = 0;
            sigwait(&signals.Set(), &signal);
            if (signal != SIGCHLD) break;
            if (int status = 0; server.Ended(status)) throw HostError("the page server stopped on its own");
        }
        server.Stop();
        return 0;
    }
}
