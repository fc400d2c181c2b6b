// The driver's side of the typed-invoice test (see MontagemDaNota.h); no test of its own.
#include "MontagemDaNota.h"

#include <memory>

#include "TDOZuNFe.h"
#include "TNotasFiscais.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"
#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"

// An exception thrown inside the try comes back as text in Erro. What was filled before it stays:
// if the PDF fails, XmlAssinado is already set and Pdf is empty.
TMontagemDaNota MontarNota(qint32 pNota, const QString &pPastaPdf)
{
    TMontagemDaNota r;
    std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
    d->NotaAdd(pNota);
    try {
        d->Montar();
        // A reference into the component held by d, so the results are copied into r before d is
        // destroyed.
        NotaFiscal &n = d->DoZuNFE()->NotasFiscais().Items(0);
        r.XmlAssinado = n.XMLAssinado();
        d->Danfe()->SetPathPDF(pPastaPdf);
        d->Danfe()->ImprimirDANFEPDF(&n.NFe());
        r.Pdf = d->Danfe()->ArquivoPDF;
    } catch (const std::exception &e) {
        r.Erro = QString::fromUtf8(e.what());
    }
    // The emission object goes first and FINALIZAR runs after it, on the error path as well.
    d.reset();
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
    return r;
}
