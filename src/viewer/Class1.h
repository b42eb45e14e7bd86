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
//
// The main program only loads the component, never links it: no virtual member is defined in
// the component alone (the destructor is inline, VoirImage pure), so the type's information is
// emitted wherever the class is used, and a caller built with the sanitizers' type checks finds
// it in its own code.
class CNRAVIMAVU_EXPORT Class1
{
public:
    Class1();
    virtual ~Class1() = default;
    Class1(const Class1 &) = delete;
    Class1 &operator=(const Class1 &) = delete;

    QString RepertoireFichiersImages;
    QString FichierImage;
    QString NouveauNom;
    QString ChkVideotheque;

    virtual void VoirImage(QWidget *parent = nullptr) = 0;
};

// The component's viewer, the object its factory makes.
class CNRAVIMAVU_EXPORT VisionneuseComposant : public Class1
{
public:
    void VoirImage(QWidget *parent = nullptr) override;
};

} // namespace Imavu

// Entry point looked up by the main program when it loads the component.
extern "C" CNRAVIMAVU_EXPORT Imavu::Class1 *cnravimavu_create();
