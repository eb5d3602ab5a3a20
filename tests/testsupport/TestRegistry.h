// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace odova::test {

// Test classes of one executable register themselves here; the shared main
// runs them all in turn (or those named on the command line with -class).
struct TestEntry {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
};

std::vector<TestEntry>& testRegistry();

struct TestRegistration {
    TestRegistration(const char* name, std::function<std::unique_ptr<QObject>()> make);
};

} // namespace odova::test

#define ODOVA_TEST(Class)                                                                                    \
    static const odova::test::TestRegistration odovaTestRegistration_##Class(                                \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });
