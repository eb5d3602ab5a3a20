// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/FontSubstitute.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace odova {

namespace {

// fontconfig binds the metric-compatible aliases of a family as strongly as
// the family itself; merely similar designs and the generic fallbacks come
// weakly bound, and would change the widths of the printout.
QStringList metricCompatibleFamilies(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    QStringList families;
    FcValue value;
    FcValueBinding binding;
    for (int i = 1; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i)
        if (binding == FcValueBindingStrong && value.type == FcTypeString)
            families << QString::fromUtf8(reinterpret_cast<const char*>(value.u.s));
    FcPatternDestroy(pattern);
    return families;
}

} // namespace

QString installedFamily(const QString& family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const QString& substitute : metricCompatibleFamilies(family))
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    return QString();
}

} // namespace odova
