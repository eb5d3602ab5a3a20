// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <functional>

namespace odova::test {

// Stands in for opening modal windows while alive: records each window's
// object name and, instead of waiting in its event loop, runs what the test
// set for that window (drive its handlers), then returns at once.
class ModalRecorder {
public:
    using Driver = std::function<void(QDialog& dialog)>;

    ModalRecorder();
    ~ModalRecorder();
    ModalRecorder(const ModalRecorder&) = delete;
    ModalRecorder& operator=(const ModalRecorder&) = delete;

    void onOpen(const QString& objectName, Driver driver) { m_drivers.insert(objectName, std::move(driver)); }
    const QStringList& opened() const { return m_opened; }

private:
    QStringList m_opened;
    QHash<QString, Driver> m_drivers;
};

} // namespace odova::test
