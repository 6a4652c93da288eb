#include "ChildProcess.h"

#include <QByteArray>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

QString ChildProcess::run(const std::function<QString()>& work)
{
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        QString text = work();
        if (QTest::currentTestFailed())
            text += QStringLiteral("\na check failed in the child");
        const QByteArray account = text.toUtf8();
        const bool told = write(channel[1], account.constData(), size_t(account.size())) == account.size();
        _exit(told ? 0 : 3);
    }
    close(channel[1]);
    QByteArray account;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        account.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return QStringLiteral("the child was ended by signal %1").arg(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child ended with status %1").arg(WEXITSTATUS(status));
    return QString::fromUtf8(account);
}
