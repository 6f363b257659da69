#include "LivePreview.h"

#include "ColorMapping.h"
#include "common/Colors.h"

#include <QTimer>
#include <QWidget>

#include <utility>

namespace corvane {

namespace {

// The nearest of Qt's own classes, which a style sheet can name.
QString styleClassOf(const QWidget *field)
{
    for (const QMetaObject *type = field->metaObject(); type; type = type->superClass()) {
        const QString name = QString::fromLatin1(type->className());
        if (name.startsWith(QLatin1Char('Q')) && !name.contains(QLatin1Char(':')))
            return name;
    }
    return QStringLiteral("QWidget");
}

} // namespace

LivePreview::LivePreview(QObject *parent, std::function<void()> preview)
    : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("tmrLivePreview"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(kDelayMs);
    connect(m_timer, &QTimer::timeout, this, std::move(preview));
}

void LivePreview::edited()
{
    m_timer->start();
}

void LivePreview::stop()
{
    m_timer->stop();
}

bool LivePreview::waiting() const
{
    return m_timer->isActive();
}

void LivePreview::setDelayMs(int ms)
{
    m_timer->setInterval(ms);
}

void LivePreview::showFieldError(QWidget *field, const QString &text)
{
    if (field != m_errorField) {
        clearFieldError();
        m_errorField = field;
        m_savedToolTip = field->toolTip();
        m_savedStyleSheet = field->styleSheet();
    }
    const QColor red = toQColor(kColorRed, field->palette());
    field->setStyleSheet(
        QStringLiteral("%1 { border: 2px solid %2; }").arg(styleClassOf(field), red.name()));
    field->setToolTip(text);
}

void LivePreview::clearFieldError()
{
    if (m_errorField) {
        m_errorField->setStyleSheet(m_savedStyleSheet);
        m_errorField->setToolTip(m_savedToolTip);
    }
    m_errorField = nullptr;
}

} // namespace corvane
