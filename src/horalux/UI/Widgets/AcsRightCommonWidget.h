#pragma once
// An empty helper object of the rights widgets; nothing creates it.

#include <QObject>

namespace Horalux {

class AcsRightCommonWidget : public QObject {
    Q_OBJECT
public:
    explicit AcsRightCommonWidget(QObject* parent = nullptr);
};

}  // namespace Horalux
