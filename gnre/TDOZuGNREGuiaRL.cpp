/*
 * Prints or saves returned GNRE guides through TfrlGuiaRL: both public actions go through
 * CadaGuia, which applies the action to the guide passed in or, when that is null, to each guide
 * in the component's return list.
 */
#include "gnre/TDOZuGNREGuiaRL.h"

#include <QDir>
#include <QFileInfo>

#include "TPZ_String.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGuiasRetorno.h"
#include "gnre/TfrlGuiaRL.h"

namespace {

template <class F>
void CadaGuia(TDOZuGNRE *pDOZu, TGNRERetorno *pGuia, F pAcao)
{
    if (pGuia) {
        pAcao(*pGuia);
        return;
    }
    // With neither a guide nor a component there is nothing to print, and the call ends quietly.
    if (!pDOZu)
        return;
    for (int i = 0; i < pDOZu->GuiasRetorno().Count(); ++i)
        pAcao(pDOZu->GuiasRetorno().Items(i).GNRE());
}

}  // namespace

void TDOZuGNREGuiaRL::ImprimirGuia(TGNRERetorno *AGNRE)
{
    CadaGuia(DOZuGNRE(), AGNRE, [this](const TGNRERetorno &g) {
        TfrlGuiaRL::Imprimir(nullptr, g, Email, Fax, NumCopias, Sistema, Site, Usuario, MostrarPreview,
                             MargemSuperior, MargemInferior, MargemEsquerda, MargemDireita, Impressora, FPrintDialog);
    });
}

QString TDOZuGNREGuiaRL::ArquivoDaGuia(const TGNRERetorno &AGNRE) const
{
    QString lArquivo = ArquivoPDF.trimmed();
    // Without a configured name the guide's identifier gives it: 123 becomes 123-guia.pdf. A name
    // lacking an extension gains .pdf, and a relative one is placed under PathPDF().
    if (lArquivo.isEmpty())
        lArquivo = TPZ_String::GetNumber(AGNRE.IdentificadorGuia) + QStringLiteral("-guia.pdf");
    if (QFileInfo(lArquivo).suffix().isEmpty())
        lArquivo += QStringLiteral(".pdf");
    return QFileInfo(lArquivo).isAbsolute() ? lArquivo : QDir(PathPDF()).filePath(lArquivo);
}

void TDOZuGNREGuiaRL::ImprimirGuiaPDF(TGNRERetorno *AGNRE)
{
    CadaGuia(DOZuGNRE(), AGNRE, [this](const TGNRERetorno &g) {
        TfrlGuiaRL::SavePDF(nullptr, ArquivoDaGuia(g), g, Email, Fax, NumCopias, Sistema, Site, Usuario,
                            MargemSuperior, MargemInferior, MargemEsquerda, MargemDireita);
    });
}
