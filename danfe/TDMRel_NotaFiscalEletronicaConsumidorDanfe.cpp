/*
 * Turns the XML of an NFC-e into receipt lines and sends them to a printer queue, the viewer or a
 * PDF. setXMLFile must come first: it reads the file through CarregarRecibo and keeps the lines in
 * FRecibo and the number in FNumero. The outputs and Recibo() work from these two and raise an
 * internal error while no receipt is held. Every output lays out a roll of its own from the kept
 * lines, so the XML is not read again. Consultation addresses are shared by all instances through
 * one locked table.
 */
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include "Auxiliares.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TNFeXmlReader.h"
#include "TPZ_Sistema.h"
#include "TPZ_String.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDanfeNFe.h"
#include "danfe/TReciboNFCe.h"
#include "reports/TRelDocumento.h"
#include "uT_TipoComumException.h"

namespace {

constexpr int kModeloNFCe = 65;

// What the viewer frees once the preview is done: the roll with its data.
class TReciboModulo : public TComponent {
public:
    explicit TReciboModulo(const TRecibo &ARecibo) : FBobina(ARecibo) {}
    TReciboBobina FBobina;
};

// The state's consultation page from the built-in catalogue; the document's own urlChave
// when the catalogue has none for its state. A component reads the catalogue when it is made,
// so the addresses found are kept for the receipts that follow.
QString URLConsulta(const TNFe &N)
{
    // The lock covers the lookup as well as the table, so two threads asking for the same key do
    // not both build the component; the second waits and finds the entry.
    static QMutex lTrava;
    static QHash<QString, QString> lEnderecos;
    // The key joins exactly the three values the lookup below is given, so receipts that differ in
    // state, environment or version never share an address.
    const QString lChave = QStringLiteral("%1/%2/%3").arg(N.Ide.cUF).arg(int(N.Ide.tpAmb)).arg(N.infNFe.Versao);
    QString lURL;
    {
        QMutexLocker l(&lTrava);
        const auto it = lEnderecos.constFind(lChave);
        if (it != lEnderecos.constEnd())
            lURL = *it;
        else {
            try {
                std::unique_ptr<TDOZuNFe> lNFe(TDOZuDFe::Create<TDOZuNFe>());
                lNFe->Configuracoes().Geral().SetModeloDF(moNFCe);
                lURL = lNFe->GetURLConsultaNFCe(N.Ide.cUF, N.Ide.tpAmb, N.infNFe.Versao).trimmed();
            } catch (const std::exception &) {
                // No address for that state: the document's own is printed.
            }
            // An empty result is stored too, after a failure as after a blank answer, so that key
            // is not looked up again while the program runs. The document's urlChave stays out of
            // the table because it belongs to one receipt.
            lEnderecos.insert(lChave, lURL);
        }
    }
    return lURL.isEmpty() ? N.infNFeSupl.urlChave : lURL;
}

}  // namespace

TDMRel_NotaFiscalEletronicaConsumidorDanfe::TDMRel_NotaFiscalEletronicaConsumidorDanfe(TComponent *AOwner)
    : TComponent(AOwner)
{
}

TDMRel_NotaFiscalEletronicaConsumidorDanfe::~TDMRel_NotaFiscalEletronicaConsumidorDanfe() = default;

TRecibo TDMRel_NotaFiscalEletronicaConsumidorDanfe::CarregarRecibo(qint32 pNotaFiscalID, const QString &pArquivoXML,
                                                                   qint32 pStatus, bool pSegundaVia)
{
    QFile f(pArquivoXML);
    if (pArquivoXML.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(S("Arquivo XML da NFC-e da nota fiscal ID %1 não encontrado: \"%2\".")
                                      .arg(pNotaFiscalID)
                                      .arg(pArquivoXML));
    const QByteArray lBytes = f.readAll();
    TNFe lNFe;
    TNFeXmlReader lLeitor(&lNFe);
    lLeitor.SetArquivo(lBytes);
    bool lLido = false;
    QString lMotivo;
    // The reader's exception is held back so that its text can follow the invoice ID in the
    // message below. A plain false return leaves lMotivo empty and the message ends without a
    // reason.
    try {
        lLido = lLeitor.LerXml();
    } catch (const std::exception &e) {
        lMotivo = QString::fromUtf8(e.what());
    }
    // XML can parse without yielding an invoice; a number of zero or less is taken as that case.
    if (!lLido || lNFe.Ide.nNF <= 0)
        throw TExceptionValidacao(S("O XML da nota fiscal ID %1 não é uma NFC-e que possa ser lida: o DANFE NFC-e não pode "
                                    "ser gerado.%2")
                                      .arg(pNotaFiscalID)
                                      .arg(lMotivo.isEmpty() ? QString() : S(" ") + lMotivo));
    // An ordinary NF-e reads without error too: a file of model 55 passes the check above and is
    // refused here.
    if (lNFe.Ide.modelo != kModeloNFCe)
        throw TExceptionValidacao(S("O XML da nota fiscal ID %1 é de uma NF-e modelo %2, não de uma NFC-e: o DANFE NFC-e "
                                    "não pode ser gerado.")
                                      .arg(pNotaFiscalID)
                                      .arg(lNFe.Ide.modelo));
    TReciboNFCeOpcoes lOpcoes;
    lOpcoes.URLConsulta = URLConsulta(lNFe);
    // The cancelled mark follows the status the caller passes, not anything in the XML.
    lOpcoes.Cancelada = pStatus == kStatusCancelada;
    lOpcoes.SegundaVia = pSegundaVia;
    return TReciboNFCe::Linhas(lNFe, lOpcoes);
}

void TDMRel_NotaFiscalEletronicaConsumidorDanfe::setXMLFile(qint32 pEmpresaID, qint32 pNotaFiscalID,
                                                            const QString &pArquivoXML, qint32 pStatus, bool pSegundaVia)
{
    Q_UNUSED(pEmpresaID);
    // Dropped before the load, which may throw: a failed load then leaves no receipt, and a later
    // print raises instead of printing the previous invoice.
    FRecibo.reset();
    FRecibo = std::make_unique<TRecibo>(CarregarRecibo(pNotaFiscalID, pArquivoXML, pStatus, pSegundaVia));
    // Takes all that follows the first space of the title: "NFC-e 123" would give "123", and a
    // title without a space an empty number.
    FNumero = FRecibo->Titulo.section(QLatin1Char(' '), 1);
}

const TRecibo &TDMRel_NotaFiscalEletronicaConsumidorDanfe::Recibo() const
{
    ExigirDocumento();
    return *FRecibo;
}

void TDMRel_NotaFiscalEletronicaConsumidorDanfe::ExigirDocumento() const
{
    if (!FRecibo)
        throw TExceptionErroInterno(S("Nenhuma NFC-e carregada no DANFE NFC-e (setXMLFile)."));
}

void TDMRel_NotaFiscalEletronicaConsumidorDanfe::PrintToPrinter(const QString &pImpressora)
{
    ExigirDocumento();
    const QString lImpressora = pImpressora.trimmed() == QLatin1String(".") ? QString() : pImpressora.trimmed();
    TReciboBobina lBobina(*FRecibo);
    TDanfeNFe::Imprimir(*lBobina.Gerar(), lImpressora);
}

void TDMRel_NotaFiscalEletronicaConsumidorDanfe::PrintToScreen()
{
    ExigirDocumento();
    auto &lVisualizar = TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador();
    if (!lVisualizar)
        throw TExceptionErroInterno(S("Visualizador de relatórios não instalado."));
    // Created only after the viewer is known to exist, since from here on nothing in this method
    // frees it; the viewer does.
    auto *lModulo = new TReciboModulo(*FRecibo);
    const QString lTitulo = S("NFC-e: Nro ") + FNumero;
    // FNumero outlives the reset. Any further output from this object needs a new setXMLFile
    // first.
    if (FOnCloseDestroy)
        FRecibo.reset();
    lVisualizar(lModulo->FBobina.Relatorio(), lModulo, lTitulo, QString(), QString());
}

QString TDMRel_NotaFiscalEletronicaConsumidorDanfe::GerarPDF()
{
    ExigirDocumento();
    // Folder and file name are joined as they stand, so the folder has to end with its separator.
    const QString lPasta = PathPDFDefinido() ? PathPDF() : TPZ_Sistema::GetTempDir();
    const QString lArquivo = lPasta + S("NFCeNro_") + TPZ_String::GetNumbersAndLetters(FNumero) + S(".pdf");
    TReciboBobina lBobina(*FRecibo);
    TDanfeNFe::GravarPDF(*lBobina.Gerar(), lArquivo);
    return lArquivo;
}
