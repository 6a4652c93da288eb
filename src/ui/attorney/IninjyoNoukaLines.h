#pragma once

#include <QStringList>
#include <optional>

// The farmer register's lines for a power of attorney, which takes the addresses from it: nothing,
// after a message naming the file and line and saying that nothing was printed, when the register
// cannot be read (a missing register gives no lines).
class IninjyoNoukaLines
{
public:
    static std::optional<QStringList> read();
};
