/*
 * Builds the DANFE of an invoice, or the printout of one of its events, from the stored XML, and
 * sends it to the viewer, a printer or a PDF. Gerar and GerarPDF first ask TipoDeEvento: event
 * kinds load through CarregarEvento, the others through Carregar. Both loaders take the invoice's
 * number from LerNota and raise before any output when the requested XML is missing. The invoice
 * ID, and the letter's ID for a correction, must be set before either call. The viewer is one
 * function shared by the whole program.
 */
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TNFe.h"
#include "TNFeXmlReader.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "TEventoNFe.h"
#include "danfe/TDanfeEvento.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"
#include "danfe/TDanfeNFe.h"
#include "reports/TRelDocumento.h"
#include "uT_TipoComumException.h"
#include "TPZ_Sistema.h"
#include "TPZ_String.h"

namespace {

// What the viewer frees once the preview of an event is done.
class TEventoModulo : public TComponent {
public:
    // ANFe may be null: the event is then laid out without the invoice's own document.
    TEventoModulo(const TInfEventoCollectionItem &AEvento, const TNFe *ANFe) : FEvento(AEvento, ANFe) {}
    TDanfeEventoRelatorio FEvento;
};

// What the viewer frees once the preview is done: the report with its data.
class TDanfeModulo : public TComponent {
public:
    TDanfeModulo(const TNFe &ANFe, TDOZuTipoImpressao ATipo, const TDanfeOpcoes &AOpcoes)
        : FDanfe(ANFe, ATipo, AOpcoes)
    {
    }
    TDanfeRelatorio FDanfe;
};

// Values of one row of the invoice and its company, read in a transaction of their own.
struct TDadosNota {
    // Stays empty when the invoice has no row; the loaders then take the number from the XML.
    QString Numero;
    // The path of the image file, not its contents.
    QString Logo;
    // True when at least one XML of kind 1 or 6 is stored for the invoice; no status column is
    // consulted.
    bool Cancelada = false;
};

// Reads the row in a short read-only transaction that is closed on both ways out, so printing,
// which may take long, does not hold it open.
TDadosNota LerNota(TAbsDataBase *ABase, qint32 ANota)
{
    TDadosNota d;
    TAbsTransactionReadOnly t(ABase);
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        // The left join keeps the invoice when its company has no print parameters; the logo is
        // then blank. The count is a subquery, so an invoice with no such XML still gives a row,
        // with 0.
        q.SQL().SetText(S("select N.NRO_NOTA, P.NFE_DIRETORIO_LOGO_EMPRESA, "
                          "(select count(*) from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = N.ID and X.XML_TIPO in (1, 6)) "
                          "from NOTA_FISCAL N left join PARAMETROS_IMPRESSO P on (P.FK_EMPRESA = N.FK_EMPRESA) "
                          "where N.ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(ANota);
        q.Open();
        if (!q.Eof()) {
            d.Numero = q.Field(0).AsString().trimmed();
            d.Logo = q.Field(1).AsString().trimmed();
            d.Cancelada = q.Field(2).AsInteger() > 0;
        } else {
            // An invoice row may be missing while its stored XML is not (an imported document).
            q.Close();
            // A count without grouping gives one row even when nothing matches, so the field is
            // read without testing Eof.
            q.SQL().SetText(S("select count(*) from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = :ID and X.XML_TIPO in (1, 6)"));
            q.ParamByName(S("ID")).SetAsInteger(ANota);
            q.Open();
            d.Cancelada = q.Field(0).AsInteger() > 0;
        }
        q.Close();
        t.Commit();
    } catch (...) {
        // The transaction is ended before the error goes on to the caller.
        t.Rollback();
        throw;
    }
    return d;
}

}  // namespace

// Without pBase the default database serves; either way FBase is borrowed and not freed here.
// FDanfe is made at once because Danfe() dereferences it without a test.
TDMRel_NotaFiscalEletronicaDanfeXML::TDMRel_NotaFiscalEletronicaDanfeXML(TComponent *AOwner, TAbsDataBase *pBase)
    : TComponent(AOwner), FBase(pBase ? pBase : TBaseDadosPadrao::BD()),
      FDanfe(std::make_unique<TDOZuNFeDANFERelatorio>())
{
}

// Defined here because the header only forward-declares TDOZuNFeDANFERelatorio, and the unique_ptr
// needs the complete type to delete it.
TDMRel_NotaFiscalEletronicaDanfeXML::~TDMRel_NotaFiscalEletronicaDanfeXML() = default;

// Returns a reference so that the installer can assign to it. The static is made on first use,
// which frees the installation from any start-up order, and it is empty until then: callers test
// it before calling.
TDMRel_NotaFiscalEletronicaDanfeXML::TVisualizar &TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador()
{
    static TVisualizar v;
    return v;
}

QString TDMRel_NotaFiscalEletronicaDanfeXML::AvisoTerceiros()
{
    return S("DANFE gerado a partir do XML emitido pelo fornecedor (emissão de terceiros).");
}

void TDMRel_NotaFiscalEletronicaDanfeXML::Carregar(TNFEXmlTipo pTipo, TNFe &ANFe, TDanfeOpcoes &AOpcoes, QString &ANumero)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> lXml(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, FBase));
    lXml->NotaFiscalId = FNotaFiscalID;
    const QByteArray lBytes = lXml->LerXML(pTipo);
    if (lBytes.trimmed().isEmpty())
        throw TExceptionValidacao(S("Nenhum XML \"%1\" armazenado para a nota fiscal ID %2: o DANFE não pode ser gerado.")
                                      .arg(LegendaNFEXmlTipo(pTipo))
                                      .arg(FNotaFiscalID));
    TNFeXmlReader lLeitor(&ANFe);
    lLeitor.SetArquivo(lBytes);
    bool lLido = false;
    QString lMotivo;
    // A reader that throws and one that returns false end in the same message; only the first adds
    // a reason to it.
    try {
        lLido = lLeitor.LerXml();
    } catch (const std::exception &e) {
        lMotivo = QString::fromUtf8(e.what());
    }
    if (!lLido)
        throw TExceptionValidacao(S("O XML armazenado da nota fiscal ID %1 não pôde ser lido: o DANFE não pode ser gerado.%2")
                                      .arg(FNotaFiscalID)
                                      .arg(lMotivo.isEmpty() ? QString() : S(" ") + lMotivo));
    const TDadosNota lNota = LerNota(FBase, FNotaFiscalID);
    // The row's number wins over the XML's. A blank or "0" counts as not numbered: with "0" in the
    // row and nNF 1523, the result is "1523".
    ANumero = lNota.Numero.isEmpty() || lNota.Numero == QLatin1String("0") ? QString::number(ANFe.Ide.nNF) : lNota.Numero;
    // This comes from the stored kinds, so the normal XML of an invoice cancelled later also
    // prints as cancelled. The denied mark below depends only on the kind asked for.
    AOpcoes.Cancelada = lNota.Cancelada;
    AOpcoes.Denegada = pTipo == NfeXmlTp_EmissaoPropriaDenegada || pTipo == NfeXmlTp_CFEEmissaoPropriaDenegada;
    if (pTipo == NfeXmlTp_EmissaoTerceiros)
        AOpcoes.Aviso = AvisoTerceiros();
    // The logo is optional: a path that is blank, names a folder or cannot be opened leaves it
    // empty and the DANFE is still made.
    if (!lNota.Logo.isEmpty() && QFileInfo(lNota.Logo).isFile()) {
        QFile f(lNota.Logo);
        if (f.open(QIODevice::ReadOnly))
            AOpcoes.Logo = f.readAll();
    }
}

// The denied kinds are not events here: they go through Carregar and print as a DANFE with the
// denied mark.
bool TDMRel_NotaFiscalEletronicaDanfeXML::TipoDeEvento(TNFEXmlTipo pTipo)
{
    return pTipo == NfeXmlTp_EmissaoPropriaCancelada || pTipo == NfeXmlTp_EmissaoPropriaCartaCorrecao
        || pTipo == NfeXmlTp_CFEEmissaoPropriaCancelada;
}

// The result tells whether ANFe holds a usable document. On false it may still carry remains of a
// failed read, so callers pass null in its place.
bool TDMRel_NotaFiscalEletronicaDanfeXML::CarregarEvento(TNFEXmlTipo pTipo, TInfEventoCollectionItem &AEvento, TNFe &ANFe,
                                                         QString &ANumero)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> lXml(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, FBase));
    lXml->NotaFiscalId = FNotaFiscalID;
    // Only a correction letter is chosen by ID; for a cancellation any ID left from an earlier
    // call must not take part.
    lXml->NotaFiscalCorrecaoID = pTipo == NfeXmlTp_EmissaoPropriaCartaCorrecao ? FNotaFiscalCorrecaoID : 0;
    const QByteArray lBytes = lXml->LerXML(pTipo);
    // Cleared because the same object reads the invoice's own XML below, where the letter's ID has
    // no place.
    lXml->NotaFiscalCorrecaoID = 0;
    if (lBytes.trimmed().isEmpty())
        throw TExceptionValidacao(S("Nenhum XML \"%1\" armazenado para a nota fiscal ID %2: o evento não pode ser impresso.")
                                      .arg(LegendaNFEXmlTipo(pTipo))
                                      .arg(FNotaFiscalID));
    TDanfeEvento::Ler(lBytes, AEvento, S("nota fiscal ID %1").arg(FNotaFiscalID));
    // The invoice's own document, when stored, fills the issuer and recipient blocks.
    bool lDocumento = false;
    // The first kind that reads and has a number above zero ends the search.
    for (const TNFEXmlTipo lTipo : {NfeXmlTp_EmissaoPropriaNormal, NfeXmlTp_CFEEmissaoPropria}) {
        const QByteArray lNFe = lXml->LerXML(lTipo);
        if (lNFe.trimmed().isEmpty())
            continue;
        TNFeXmlReader lLeitor(&ANFe);
        lLeitor.SetArquivo(lNFe);
        // A document that does not read is no error here: the event prints without it.
        try {
            lDocumento = lLeitor.LerXml() && ANFe.Ide.nNF > 0;
        } catch (const std::exception &) {
            lDocumento = false;
        }
        if (lDocumento)
            break;
    }
    const TDadosNota lNota = LerNota(FBase, FNotaFiscalID);
    // The number comes from the row, else from the invoice's document, else from the access key.
    // In the key's 44 digits, nine digits from index 25 hold the number; the spaces go first so
    // that the index counts digits. "000001523" becomes 1523, toInt dropping the zeros.
    ANumero = !lNota.Numero.isEmpty() && lNota.Numero != QLatin1String("0") ? lNota.Numero
              : lDocumento ? QString::number(ANFe.Ide.nNF)
                           : QString::number(TDanfeNFe::ChaveFormatada(AEvento.InfEvento.chNFe).remove(QLatin1Char(' ')).mid(25, 9).toInt());
    return lDocumento;
}

void TDMRel_NotaFiscalEletronicaDanfeXML::Gerar(const QString &pImpressora, bool pVisualizar, TNFEXmlTipo pTipo)
{
    if (TipoDeEvento(pTipo)) {
        TInfEventoCollectionItem lEvento;
        TNFe lNFe;
        QString lNumero;
        const bool lDocumento = CarregarEvento(pTipo, lEvento, lNFe, lNumero);
        // The same rule serves the DANFE below: "." or blank becomes an empty name.
        const QString lImpressora = pImpressora.trimmed() == QLatin1String(".") ? QString() : pImpressora.trimmed();
        if (pVisualizar) {
            // Tested before the module is created, since only the viewer frees it.
            if (!Visualizador())
                throw TExceptionErroInterno(S("Visualizador de relatórios não instalado."));
            auto *lModulo = new TEventoModulo(lEvento, lDocumento ? &lNFe : nullptr);
            // The title follows the event type found in the XML, not pTipo.
            const QString lTitulo = lEvento.InfEvento.tpEvento == teCCe ? S("CCe - Carta de Correcao")
                                                                        : S("Cancelamento NF-e: Nro ") + lNumero;
            Visualizador()(lModulo->FEvento.Relatorio(), lModulo, lTitulo, lImpressora, QString());
            return;
        }
        TDanfeNFe::Imprimir(*TDanfeEvento::Gerar(lEvento, lDocumento ? &lNFe : nullptr), lImpressora);
        return;
    }
    TNFe lNFe;
    TDanfeOpcoes lOpcoes;
    // Ownership stays with FDanfe; the options only point to it, so settings made through Danfe()
    // before this call are the ones in force.
    lOpcoes.Regras = FDanfe.get();
    QString lNumero;
    Carregar(pTipo, lNFe, lOpcoes, lNumero);
    // Any format other than landscape prints as portrait.
    const TDOZuTipoImpressao lTipo = FormatoDanfe == ParImpDanfe_Paisagem ? tiPaisagem : tiRetrato;
    const QString lImpressora = pImpressora.trimmed() == QLatin1String(".") ? QString() : pImpressora.trimmed();
    if (pVisualizar) {
        if (!Visualizador())
            throw TExceptionErroInterno(S("Visualizador de relatórios não instalado."));
        auto *lModulo = new TDanfeModulo(lNFe, lTipo, lOpcoes);
        Visualizador()(lModulo->FDanfe.Relatorio(), lModulo, S("Danfe: Nro ") + lNumero, lImpressora, lOpcoes.Aviso);
        return;
    }
    TDanfeNFe::Imprimir(*TDanfeNFe::Gerar(lNFe, lTipo, lOpcoes), lImpressora);
}

// Takes the same two routes as Gerar but needs neither viewer nor printer. Loading comes before
// the file is written, so a missing or unreadable XML raises with no PDF begun.
QString TDMRel_NotaFiscalEletronicaDanfeXML::GerarPDF(TNFEXmlTipo pTipo)
{
    if (TipoDeEvento(pTipo)) {
        TInfEventoCollectionItem lEvento;
        TNFe lNFe;
        QString lNumero;
        const bool lDocumento = CarregarEvento(pTipo, lEvento, lNFe, lNumero);
        // As with the viewer's title, the event type in the XML picks the prefix. The number
        // completes the name: a correction of invoice 1523 gives "CCeNro_1523.pdf".
        const QString lArquivo = TPZ_Sistema::GetTempDir()
                                 + (lEvento.InfEvento.tpEvento == teCCe ? S("CCeNro_") : S("CancelamentoNro_"))
                                 + TPZ_String::GetNumbersAndLetters(lNumero) + S(".pdf");
        TDanfeNFe::GravarPDF(*TDanfeEvento::Gerar(lEvento, lDocumento ? &lNFe : nullptr), lArquivo);
        return lArquivo;
    }
    TNFe lNFe;
    TDanfeOpcoes lOpcoes;
    lOpcoes.Regras = FDanfe.get();
    QString lNumero;
    Carregar(pTipo, lNFe, lOpcoes, lNumero);
    const QString lArquivo = TPZ_Sistema::GetTempDir() + S("NotaNro_") + TPZ_String::GetNumbersAndLetters(lNumero) + S(".pdf");
    const TDOZuTipoImpressao lTipo = FormatoDanfe == ParImpDanfe_Paisagem ? tiPaisagem : tiRetrato;
    TDanfeNFe::GravarPDF(*TDanfeNFe::Gerar(lNFe, lTipo, lOpcoes), lArquivo);
    return lArquivo;
}
