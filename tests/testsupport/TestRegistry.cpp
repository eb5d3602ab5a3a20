// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/TestRegistry.h"

namespace odova::test {

std::vector<TestEntry>& testRegistry()
{
    static std::vector<TestEntry> entries;
    return entries;
}

TestRegistration::TestRegistration(const char* name, std::function<std::unique_ptr<QObject>()> make)
{
    testRegistry().push_back({name, std::move(make)});
}

} // namespace odova::test
