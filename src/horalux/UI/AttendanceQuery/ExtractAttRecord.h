#pragma once
// The extraction of stored attendance records from the attendance points, as the manual record
// dialog drives it: Start begins the work for a range and returns 0 when it runs; progress (0 to
// 20), texts for the operator and one finish follow as signals; Stop ends the work early.
//
// The host supplies the object that reaches the devices (SetFactory). Without one, Start refuses
// and tells the operator why.

#include <QObject>
#include <QString>
#include <functional>

namespace Horalux {

class CResourceRegistry;

class ExtractAttRecord : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ExtractAttRecord*()>;

    explicit ExtractAttRecord(QObject* parent = nullptr);
    ~ExtractAttRecord() override;

    // A new extraction object: the installed factory's, or one that refuses every start.
    static ExtractAttRecord* Create();
    static void SetFactory(Factory factory);

    virtual void InitPtrInterfaceManager(CResourceRegistry* registry);
    // Texts as "yyyy-MM-dd hh:mm:ss"; 0 = started.
    virtual int StartExtractRecord(QString& begin, QString& end);
    virtual void StopExtractRecord();

signals:
    void sgnRefreshProgressBar(int value);
    void sgnExtractTextNotify(QString text);
    void sgnExtractFinish();

protected:
    CResourceRegistry* m_registry = nullptr;
};

}  // namespace Horalux
