/*
 * Prints, previews or exports the receipt of a CF-e SAT sale, and prints or previews that of its
 * cancellation, from the stored XML. LerXML fetches the bytes, Recibo and ReciboCancelamento turn
 * them into receipt lines, and Imprimir, Visualizar or GerarArquivoBob8 lay those lines on a roll.
 * No receipt is kept, so each call reads the XML again. Previews need the viewer installed in
 * TDMRel_NotaFiscalEletronicaDanfeXML.
 */
#include "danfe/TDMRel_SatLayoutCupomFiscal.h"

#include <QDir>

#include "Auxiliares.h"
#include "EDOZuDFeException.h"
#include "TBaseDadosPadrao.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "TPZ_Sistema.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDanfeNFe.h"
#include "danfe/TReciboBobina.h"
#include "danfe/TReciboCFe.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelSaida.h"
#include "sat/TDOZuSAT.h"
#include "uT_TipoComumException.h"

namespace {

// What the viewer frees once the preview is done: the roll with its data.
class TExtratoModulo : public TComponent {
public:
    explicit TExtratoModulo(const TRecibo &ARecibo) : FBobina(ARecibo) {}
    TReciboBobina FBobina;
};

// " cozinha " gives "cozinha"; "." and blank both give an empty name, which stands for the default
// queue.
QString Impressora(const QString &pImpressora)
{
    return pImpressora.trimmed() == QLatin1String(".") ? QString() : pImpressora.trimmed();
}

}  // namespace

TDMRel_SatLayoutCupomFiscal::TDMRel_SatLayoutCupomFiscal(TComponent *AOwner, TAbsDataBase *pBase)
    : TComponent(AOwner), FBase(pBase ? pBase : TBaseDadosPadrao::BD())
{
}

TDMRel_SatLayoutCupomFiscal::~TDMRel_SatLayoutCupomFiscal() = default;

// With FPathXML set, the XML is first written to that folder and read back from the file;
// otherwise it comes straight from the database. With pObrigatorio false, an empty result means
// there is nothing to use and the caller must test for it.
QByteArray TDMRel_SatLayoutCupomFiscal::LerXML(qint32 pNotaID, int pTipo, bool pObrigatorio)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> lXml(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, FBase));
    lXml->NotaFiscalId = pNotaID;
    QByteArray lBytes;
    if (!FPathXML.trimmed().isEmpty()) {
        // A failed write or open leaves lBytes empty, with no second try at the database, and so
        // ends like an XML that is not stored.
        if (lXml->DBToFile(FPathXML, pTipo)) {
            QFile f(lXml->XMLFile);
            if (f.open(QIODevice::ReadOnly))
                lBytes = f.readAll();
        }
    } else {
        lBytes = lXml->LerXML(pTipo);
    }
    if (lBytes.trimmed().isEmpty() && pObrigatorio)
        throw TExceptionValidacao(S("Nenhum XML \"%1\" armazenado para a nota fiscal ID %2: o extrato do CF-e SAT não pode "
                                    "ser gerado.")
                                      .arg(LegendaNFEXmlTipo(pTipo))
                                      .arg(pNotaID));
    return lBytes;
}

TRecibo TDMRel_SatLayoutCupomFiscal::Recibo(qint32 pNotaID)
{
    const QByteArray lXml = LerXML(pNotaID, NfeXmlTp_SATEmissaoPropria, true);
    TDOZuSAT lSAT;
    // Only the library's own exception is reworded to name the invoice; any other passes through
    // unchanged.
    try {
        lSAT.CFe().LoadFromXml(lXml);
    } catch (const EDOZuDFeException &e) {
        throw TExceptionValidacao(S("O XML armazenado da nota fiscal ID %1 não é um CF-e SAT: o extrato não pode ser gerado. %2")
                                      .arg(pNotaID)
                                      .arg(e.Message()));
    }
    return TReciboCFe::Linhas(lSAT.CFe());
}

TRecibo TDMRel_SatLayoutCupomFiscal::ReciboCancelamento(qint32 pNotaID)
{
    // The cancellation itself is required, unlike the sale read further down.
    const QByteArray lXml = LerXML(pNotaID, NfeXmlTp_SATEmissaoPropriaCancelada, true);
    TDOZuSAT lSAT;
    try {
        lSAT.CFeCanc().LoadFromXml(lXml);
    } catch (const EDOZuDFeException &e) {
        throw TExceptionValidacao(S("O XML armazenado da nota fiscal ID %1 não é um cancelamento de CF-e SAT: o extrato não "
                                    "pode ser gerado. %2")
                                      .arg(pNotaID)
                                      .arg(e.Message()));
    }
    // The cancelled sale, when it is stored and is the one cancelled, gives its QR code.
    bool lVenda = false;
    const QByteArray lXmlVenda = LerXML(pNotaID, NfeXmlTp_SATEmissaoPropria, false);
    if (!lXmlVenda.trimmed().isEmpty()) {
        try {
            lSAT.CFe().LoadFromXml(lXmlVenda);
            // Both keys must agree: a stored sale other than the one this cancellation names
            // counts as absent, and null is passed below.
            lVenda = lSAT.CFe().Chave() == lSAT.CFeCanc().ChaveCancelada();
        } catch (const EDOZuDFeException &) {
            // An unreadable sale does not stop the cancellation receipt, which is then made
            // without it.
            lVenda = false;
        }
    }
    // The pointer leads into lSAT, a local that lives until the lines are returned by value.
    return TReciboCFe::LinhasCancelamento(lSAT.CFeCanc(), lVenda ? &lSAT.CFe() : nullptr);
}

void TDMRel_SatLayoutCupomFiscal::Imprimir(const TRecibo &ARecibo, const QString &pImpressora)
{
    TReciboBobina lBobina(ARecibo);
    TDanfeNFe::Imprimir(*lBobina.Gerar(), Impressora(pImpressora));
}

void TDMRel_SatLayoutCupomFiscal::Visualizar(const TRecibo &ARecibo, const QString &pImpressora)
{
    auto &lVisualizar = TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador();
    if (!lVisualizar)
        throw TExceptionErroInterno(S("Visualizador de relatórios não instalado."));
    // Made only once the viewer is known to exist, because the viewer is what frees it.
    auto *lModulo = new TExtratoModulo(ARecibo);
    lVisualizar(lModulo->FBobina.Relatorio(), lModulo, S("Extrato ") + ARecibo.Titulo, Impressora(pImpressora), QString());
}

// This method and the next three only pair a source with an output. The receipt is built first, as
// the argument, so an XML error raises before anything reaches the printer or viewer.
void TDMRel_SatLayoutCupomFiscal::GerarImpressaoBob8(qint32 pNotaID, const QString &pImpressora)
{
    Imprimir(Recibo(pNotaID), pImpressora);
}

void TDMRel_SatLayoutCupomFiscal::GerarVisualizadorBob8(qint32 pNotaID, const QString &pImpressora)
{
    Visualizar(Recibo(pNotaID), pImpressora);
}

void TDMRel_SatLayoutCupomFiscal::GerarImpressaoBob8Cancelamento(qint32 pNotaID, const QString &pImpressora)
{
    Imprimir(ReciboCancelamento(pNotaID), pImpressora);
}

void TDMRel_SatLayoutCupomFiscal::GerarVisualizadorBob8Cancelamento(qint32 pNotaID, const QString &pImpressora)
{
    Visualizar(ReciboCancelamento(pNotaID), pImpressora);
}

QString TDMRel_SatLayoutCupomFiscal::GerarArquivoBob8(qint32 pNotaID, const QString &pPasta, TExportarRel pFormato)
{
    const TRecibo lRecibo = Recibo(pNotaID);
    // absolutePath drops a closing slash, so "/saida" and "/saida/" both become "/saida/"; a
    // relative folder is resolved against the current directory.
    const QString lPasta = pPasta.trimmed().isEmpty() ? TPZ_Sistema::GetTempDir() : QDir(pPasta).absolutePath() + QLatin1Char('/');
    // Creates missing parent folders as well, and accepts a folder that already exists.
    QDir().mkpath(lPasta);
    // The name is built from the receipt's key and the format's extension, so exporting the same
    // sale again to the same folder and format gives the same path.
    const QString lArquivo = lPasta + S("CFe") + lRecibo.Chave + QLatin1Char('.') + QString::fromLatin1(TRelSaida::Formato(pFormato).Extensao);
    TReciboBobina lBobina(lRecibo);
    const auto lDocumento = lBobina.Gerar();
    try {
        TRelSaida::Gravar(*lDocumento, pFormato, lArquivo);
    } catch (...) {
        // Whatever a failed export has written is removed before the error goes on, so no partial
        // file stays under the final name.
        QFile::remove(lArquivo);
        throw;
    }
    return lArquivo;
}
