#include "core/LeftoverSaveFiles.h"

#include "core/OdovaError.h"
#include "core/SafeBaseName.h"
#include "core/SettingsFiles.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace odova {

namespace {

// The temporary name of a save is the target's name with a point and six
// random letters appended; digits are accepted too.
constexpr qsizetype kSuffixLength = 6;

bool isSuffixCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool isDataFileName(QStringView name)
{
    for (const QString& fixed : {kSettingsFile, kColumnWidthFile, QStringLiteral("ODOVA-VL.DAT"),
                                 QStringLiteral("ODOVAGDF.DAT"), kDamagedSettingsFile})
        if (name == fixed)
            return true;
    constexpr qsizetype kEndingLength = 4; // ".V-1" or ".PFC"
    if (name.size() <= kEndingLength)
        return false;
    const QStringView ending = name.right(kEndingLength);
    const bool categoryEnding = ending.startsWith(u".V-") && ending[3] >= u'1' && ending[3] <= u'9';
    if (!categoryEnding && ending != u".PFC")
        return false;
    return isSafeBaseName(name.chopped(kEndingLength).toString());
}

} // namespace

bool isLeftoverSaveFile(const QString& name)
{
    const qsizetype stemLength = name.size() - kSuffixLength - 1;
    if (stemLength <= 0 || name[stemLength] != u'.')
        return false;
    const QStringView suffix = QStringView(name).mid(stemLength + 1);
    if (!std::all_of(suffix.begin(), suffix.end(), isSuffixCharacter))
        return false;
    return isDataFileName(QStringView(name).left(stemLength));
}

void RemoveLeftoverSaveFiles()
{
    // Only plain files: a folder or a link of such a name is none of ours.
    const QStringList names = QDir::current().entryList(QDir::Files | QDir::NoSymLinks);
    QString failed;
    for (const QString& name : names) {
        if (isLeftoverSaveFile(name) && !QFile::remove(name) && failed.isEmpty())
            failed = name;
    }
    if (!failed.isEmpty())
        throw OdovaError(OdovaError::FileAccess, OdovaError::standardText(OdovaError::FileAccess) +
                                                     QStringLiteral(" (") + failed + QStringLiteral(")"));
}

} // namespace odova
