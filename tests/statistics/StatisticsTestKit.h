#pragma once
// Small pieces the statistics tests share: a person in the store, a punch import run to its end,
// and a reader script of this folder run by the Debian interpreter.

#include <QProcess>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QVector>

#include "CorvModel/ACSUserDataManager.h"
#include "PluginHarness.h"
#include "UI/AttendanceQuery/PunchRecordImport.h"
#include "store/HostServices.h"
#include "store/VanePluginManager.h"

namespace StatisticsTestKit {

// The Debian interpreter, which carries python3-openpyxl and python3-xlrd.
inline const char* Python()
{
    return "/usr/bin/python3";
}

// Runs a script of this folder; its standard output, or "failed: ..." with its errors.
inline QString RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start(Python(), QStringList{QFINDTESTDATA(script)} + arguments);
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        return "failed: " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

// A person of the top department; returns the person's code.
inline uint32_t AddPerson(PluginHarness& harness, const QString& number, const QString& name)
{
    QVector<CorvModel::_PERSON> persons(1);
    persons[0].strPersonID = number;
    persons[0].strName = name;
    persons[0].uDepartmentID = 1;
    harness.Users()->AddPersonInfoToDB(persons, false);
    return persons[0].uPersonCode;
}

// Imports the file with the host's store and devices; the texts the import reported, in order.
inline QStringList Import(PluginHarness& harness, const QString& path, int choice, bool createPersons = false)
{
    Horalux::PunchRecordImport import(
        harness.Access(), harness.Session().Services()->Manager().GetDeviceManager(), harness.Users());
    QSignalSpy texts(&import, &Horalux::PunchRecordImport::sgnTextNotify);
    import.Run(path, choice, createPersons);
    QStringList out;
    for (const QList<QVariant>& args : texts) out << args.at(0).toString();
    return out;
}

}  // namespace StatisticsTestKit
