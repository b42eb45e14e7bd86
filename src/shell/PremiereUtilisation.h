#pragma once

#include "Form.h"

#include <QString>

// The first-use notice: a document of the Lib folder to read before anything else, with a
// print button. Closing it, by any way, records that the first use is over.
class frmRichTxt : public Forms::Form
{
    Q_OBJECT
public:
    frmRichTxt();

    // Prints the notice; to a PDF file in the user folder when no printer is installed.
    void Imprime();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
};

namespace Videotheque {
// The notice, an HTML document in the Lib folder's "tips".
inline constexpr auto FichierPremiereUtilisation = "cinertf.dat";
QString CheminPremiereUtilisation();
} // namespace Videotheque
