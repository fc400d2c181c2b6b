/*
 * Turns an invoice's stored XML into a DANFE, on screen or straight to a printer. Callers fetch
 * the single instance, set NotaFiscalID, FormatoDanfe and, if needed, the base, then call one of
 * the print methods; those values stay set for later calls. Both routes read the XML through
 * Carregar, which throws rather than hand back an empty component. The company ID passed to the
 * print methods is not used.
 */
#include "emission/TOtr_DoZuDANFERL.h"

#include <QCoreApplication>
#include <QThread>
#include <memory>

#include "Auxiliares.h"
#include "TBase.h"
#include "TBaseDadosPadrao.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TNotasFiscais.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"
#include "danfe/TDanfeNFe.h"
#include "emission/TDMRel_NotaFiscalEletronicaDanfe.h"
#include "uT_TipoComumException.h"

namespace {

// The component with the invoice's stored document of that kind.
std::unique_ptr<TDOZuNFe> Carregar(TAbsDataBase *pBase, qint32 pNota, TNFEXmlTipo pTipo)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> lXml(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, pBase));
    lXml->NotaFiscalId = pNota;
    const QByteArray lBytes = lXml->LerXML(pTipo);
    std::unique_ptr<TDOZuNFe> lNFe(TDOZuDFe::Create<TDOZuNFe>());
    // A document of nothing but whitespace counts as missing, so callers can take Items(0) without
    // checking.
    if (lBytes.trimmed().isEmpty() || !lNFe->NotasFiscais().LoadFromString(lBytes))
        throw TExceptionValidacao(S("Nenhum XML \"%1\" legível armazenado para a nota fiscal ID %2: o DANFE não pode ser gerado.")
                                      .arg(LegendaNFEXmlTipo(pTipo))
                                      .arg(pNota));
    return lNFe;
}

// Keeps the report object alive beyond Mostrar: the viewer receives this component together with
// the report it holds.
class TModuloAlternativo : public TComponent {
public:
    TModuloAlternativo(const TNFe &ANFe, TDOZuTipoImpressao ATipo) : FDanfe(ANFe, ATipo) {}
    TDanfeRelatorio FDanfe;
};

}  // namespace

TOtr_DoZuDANFERL &TOtr_DoZuDANFERL::getInstance()
{
    // Tested on each call, before the static is built, so a first call from another thread cannot
    // create the instance.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        throw TExceptionErroInterno(S("O DANFE alternativo só pode ser usado pela linha de execução principal."));
    static TOtr_DoZuDANFERL lInstancia;
    return lInstancia;
}

void TOtr_DoZuDANFERL::Mostrar(TNFEXmlTipo pTipo, bool pModal)
{
    // Checked before the database is read.
    const auto &v = TDMRel_NotaFiscalEletronicaDanfe::Visualizador();
    if (!v)
        throw TExceptionErroInterno(S("Visualizador de relatórios não instalado."));
    std::unique_ptr<TDOZuNFe> lNFe = Carregar(FBase ? FBase : TBaseDadosPadrao::BD(), NotaFiscalID, pTipo);
    // Any format other than landscape prints as portrait.
    auto *lModulo = new TModuloAlternativo(lNFe->NotasFiscais().Items(0).NFe(),
                                           FormatoDanfe == ParImpDanfe_Paisagem ? tiPaisagem : tiRetrato);
    v(lModulo->FDanfe.Relatorio(), lModulo, S("Danfe NF-e"), QString(), pModal);
}

void TOtr_DoZuDANFERL::GerarImpressao(qint32, TNFEXmlTipo pTipo)
{
    Mostrar(pTipo, false);
}

void TOtr_DoZuDANFERL::GerarImpressaoModal(qint32, TNFEXmlTipo pTipo)
{
    Mostrar(pTipo, true);
}

void TOtr_DoZuDANFERL::GerarImpressaoDireta(qint32, const QString &pImpressora, TNFEXmlTipo pTipo)
{
    // Declared before lDanfe, which keeps a pointer to it, so it is destroyed after it.
    std::unique_ptr<TDOZuNFe> lNFe = Carregar(FBase ? FBase : TBaseDadosPadrao::BD(), NotaFiscalID, pTipo);
    TDOZuNFeDANFERelatorio lDanfe(lNFe.get());
    lDanfe.TipoDANFE = FormatoDanfe == ParImpDanfe_Paisagem ? tiPaisagem : tiRetrato;
    lDanfe.Impressora = pImpressora.trimmed();
    lDanfe.ImprimirDANFE(&lNFe->NotasFiscais().Items(0).NFe());
}
