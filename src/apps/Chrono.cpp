#include "Chrono.h"

#include "Form2.h"
#include "FrmMnu1.h"
#include "Videotheque.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QTimer>

namespace Chrono {

namespace {

class Chronometre : public QObject
{
public:
    explicit Chronometre(const QString &fichier) : QObject(qApp), m_fichier(fichier)
    {
        // A short poll: the figures are read to within its period.
        m_minuterie.setInterval(2);
        connect(&m_minuterie, &QTimer::timeout, this, [this] { etape(); });
        m_minuterie.start();
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_peinte && qobject_cast<Form2 *>(objet)) {
            m_peinte = true;
            // Stamped once the whole paint pass has run.
            QTimer::singleShot(0, this, [this] {
                note(QStringLiteral("fiche"), Videotheque::TitreEnCours);
                qApp->removeEventFilter(this);
            });
        }
        return false;
    }

private:
    // Polled until the start menu says it is ready, then "Films" is pressed.
    void etape()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *menu = qobject_cast<Videotheque::frmMnu1 *>(w);
            if (!menu || !menu->isVisible() || !menu->MenuPret)
                continue;
            note(QStringLiteral("menu"));
            m_minuterie.stop();
            qApp->installEventFilter(this);
            note(QStringLiteral("films"));
            menu->Btn1_Click(0); // what a click on "Films" does
            return;
        }
    }

    void note(const QString &quoi, const QString &detail = {})
    {
        QFile f(m_fichier);
        if (!f.open(QIODevice::Append | QIODevice::Text))
            return;
        const QString ligne = quoi + u' ' + QString::number(QDateTime::currentMSecsSinceEpoch())
                              + (detail.isEmpty() ? QString() : u' ' + detail) + u'\n';
        f.write(ligne.toUtf8());
    }

    QString m_fichier;
    QTimer m_minuterie;
    bool m_peinte = false;
};

} // namespace

void Installe()
{
    const QString fichier = qEnvironmentVariable("CINARIA_CHRONO");
    if (!fichier.isEmpty())
        new Chronometre(fichier); // owned by the application
}

} // namespace Chrono
