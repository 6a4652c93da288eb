#include "ChildProcess.h"

#include <QByteArray>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::Result ChildProcess::run(const std::function<Result()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {true, QString()};
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        const Result result = body();
        const QByteArray text = result.text.toUtf8();
        if (write(channel[1], text.constData(), size_t(text.size())) != text.size())
            _exit(3);
        _exit(result.ok ? 0 : 1);
    }
    close(channel[1]);
    QByteArray text;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {!(WIFEXITED(status) && WEXITSTATUS(status) == 1), QString::fromUtf8(text)};
}

void ChildProcess::limitFileSize(long bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}
