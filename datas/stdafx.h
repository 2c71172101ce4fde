// What the generated sources need before their own header.
#pragma once

#include <QString>
#include <QVector>
