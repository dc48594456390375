#pragma once
// A 28-pixel strip with the animated "loading.gif", shown under a table while rows load.

#include <QWidget>

namespace Ui {
class CLoadWait;
}

namespace Horalux {

class CLoadWait : public QWidget {
    Q_OBJECT
public:
    explicit CLoadWait(QWidget* parent = nullptr);
    ~CLoadWait() override;

private:
    Ui::CLoadWait* ui;
};

}  // namespace Horalux
