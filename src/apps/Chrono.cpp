#include "Chrono.h"

#include "Form2.h"
#include "FrmMnu1.h"
#include "Videotheque.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>

namespace Chrono {

namespace {

class Chronometre : public QObject
{
public:
    Chronometre(const QString &fichier, bool quitte) : QObject(qApp), m_fichier(fichier), m_quitte(quitte)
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
                if (m_quitte)
                    quitteAuRepos();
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
            m_menu = menu;
            menu->Btn1_Click(0); // what a click on "Films" does
            return;
        }
    }

    // Once the counts are in and the program idle a moment, "Quitter" is pressed.
    void quitteAuRepos()
    {
        Form2::AttendsCompteurs();
        QTimer::singleShot(1000, this, [this] {
            if (!m_menu)
                return;
            note(QStringLiteral("quitte"));
            m_menu->Btn1_Click(3); // what a click on "Quitter" does
        });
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
    bool m_quitte;
    QTimer m_minuterie;
    bool m_peinte = false;
    QPointer<Videotheque::frmMnu1> m_menu;
};

} // namespace

void Installe()
{
    const QString fichier = qEnvironmentVariable("CINARIA_CHRONO");
    if (!fichier.isEmpty())
        new Chronometre(fichier, qEnvironmentVariableIsSet("CINARIA_CHRONO_QUITTE")); // owned by the application
}

} // namespace Chrono
