#include "ExtractAttRecord.h"

namespace Horalux {

namespace {
constexpr int kNotStarted = -1;

ExtractAttRecord::Factory& InstalledFactory()
{
    static ExtractAttRecord::Factory factory;
    return factory;
}
}  // namespace

ExtractAttRecord::ExtractAttRecord(QObject* parent) : QObject(parent) {}

ExtractAttRecord::~ExtractAttRecord() = default;

ExtractAttRecord* ExtractAttRecord::Create()
{
    if (InstalledFactory()) return InstalledFactory()();
    return new ExtractAttRecord();
}

void ExtractAttRecord::SetFactory(Factory factory)
{
    InstalledFactory() = std::move(factory);
}

void ExtractAttRecord::InitPtrInterfaceManager(CResourceRegistry* registry)
{
    m_registry = registry;
}

int ExtractAttRecord::StartExtractRecord(QString& begin, QString& end)
{
    Q_UNUSED(begin);
    Q_UNUSED(end);
    emit sgnExtractTextNotify(tr("There is no attendance point"));
    return kNotStarted;
}

void ExtractAttRecord::StopExtractRecord() {}

}  // namespace Horalux
