/*
 * Keeps the one shared state object and builds chart paths from its KarteNendo, which must be set
 * before they are asked for.
 */
#include "core/common/SharedState.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"

SharedState& SharedState::get()
{
    static SharedState state;
    return state;
}

// Assigns over the same object, so references from get() stay valid but see the defaults.
void SharedState::reset()
{
    get() = SharedState();
}

void SharedState::setKen(const QString& name)
{
    KenName = name;
    ken = KenInfo::fromName(name);
}

QString SharedState::karteFolder() const
{
    return DataPath::map(QStringLiteral("\\Nolvari\\H") + KarteNendo + QStringLiteral("\\"));
}

QString SharedState::kartePath(const QString& karteFileName) const
{
    return DataPath::resolve(karteFolder() + QLatin1Char('/') + karteFileName);
}

void SharedState::refreshKarteFileList()
{
    KarteFileList.refresh(karteFolder());
}
