#pragma once

#include <QString>
#include <QtGlobal>

#if defined(CNRAVIMAVU_BUILD)
#define CNRAVIMAVU_EXPORT Q_DECL_EXPORT
#else
#define CNRAVIMAVU_EXPORT Q_DECL_IMPORT
#endif

class QWidget;

namespace Imavu {

// The full-size picture viewer as the main program sees it: set the folder and the file,
// call VoirImage, then read NouveauNom when the user renamed the picture.
class CNRAVIMAVU_EXPORT Class1
{
public:
    Class1();
    virtual ~Class1();
    Class1(const Class1 &) = delete;
    Class1 &operator=(const Class1 &) = delete;

    QString RepertoireFichiersImages;
    QString FichierImage;
    QString NouveauNom;
    QString ChkVideotheque;

    virtual void VoirImage(QWidget *parent = nullptr);
};

} // namespace Imavu

// Entry point looked up by the main program when it loads the component.
extern "C" CNRAVIMAVU_EXPORT Imavu::Class1 *cnravimavu_create();
