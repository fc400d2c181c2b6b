// The driver's print side: the pending document for a DANFE and the reprint of queued
// invoices through the fiscal print dispatcher.
#include "emission/TExp_NotaFiscalEletronica.h"

#include <QScopeGuard>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TNotasFiscais.h"
#include "emission/EmissaoLeitura.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "TPZ_Sistema.h"
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "danfe/TDMRel_SatLayoutCupomFiscal.h"
#include "danfe/TOtr_NFCeGeracaoEmTexto.h"
#include "emission/TOtr_ImpressaoFiscal.h"
#include "fiscal/TPZ_Fiscal.h"
#include "uT_TipoComumException.h"

using namespace EmissaoLeitura;

TNFe &TExp_NotaFiscalEletronica::GerarDocumentoPendente(qint32 pNotaId)
{
    const auto lRestaurar = qScopeGuard([this] { FSemCertificado = false; });
    FSemCertificado = true;
    // What the fillers store on the way (the derived purpose) belongs to the issue, not to a
    // preview: rolled back.
    return GerarDocumento(pNotaId, false);
}

namespace {

struct TNotaReimpressao {
    qint32 Id = 0;
    qint32 Empresa = 0;
    int Status = 0;
    int FormaEmissao = 0;
    int Modelo = -1;
    QString Chave;
};

TNotaReimpressao LerNota(TAbsDataBase *pBase, qint32 pNota)
{
    TNotaReimpressao n;
    LerNaTransacao(pBase, [&](TAbsQuery &q) {
        q.SQL().SetText(S("select N.ID, N.STATUS, N.NFE_FORMA_EMISSAO, N.MODELO_DOC_FISCAL, N.FK_EMPRESA, "
                          "(select first 1 X.CHAVE_ACESSO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = N.ID "
                          "and X.XML_TIPO = 0 order by X.ID desc) "
                          "from NOTA_FISCAL N where N.ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(pNota);
        q.Open();
        if (!q.Eof()) {
            n.Id = q.Field(0).AsInteger();
            n.Status = q.Field(1).AsInteger();
            n.FormaEmissao = q.Field(2).AsInteger();
            n.Modelo = q.Field(3).IsNull() ? -1 : q.Field(3).AsInteger();
            n.Empresa = q.Field(4).AsInteger();
            n.Chave = q.Field(5).IsNull() ? QString() : q.Field(5).AsString().trimmed();
        }
    });
    if (n.Id == 0)
        throw TExceptionValidacao(S("Nota Fiscal não encontrada!"));
    return n;
}

}  // namespace

void TExp_NotaFiscalEletronica::Reimprimir(const QString &pPrinter, TNfeImpressaoTipo pTipo, QStringList *pTexto,
                                           bool pPreview)
{
    struct TEsvaziar {
        TExp_NotaFiscalEletronica *d;
        ~TEsvaziar() { d->Clear(); }
    } lEsvaziar{this};
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    const QList<qint32> lNotas = FNotasId;
    for (qint32 lId : lNotas) {
        const TNotaReimpressao n = LerNota(lBase, lId);
        if (n.Modelo == NFMod_Nota_Fiscal_Eletronica) {
            if (pTipo == NfeImp_Texto)
                throw TExceptionValidacao(S("Não compativel com NFE modelo 55"));
            // Without an authorised document the DANFE comes from the invoice tables.
            const bool lPendente = n.Status == NtSt_Inutilizada || n.Status == NtSt_Denegado || n.Chave.isEmpty() ||
                                   n.FormaEmissao == NFEFrmEms_FS || n.FormaEmissao == NFEFrmEms_FSDA;
            if (lPendente) {
                if (pTipo == NfeImp_Impressora)
                    TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressaoDireta(n.Id, pPrinter, lBase);
                else
                    TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressao(n.Id, lBase);
            } else {
                if (pTipo == NfeImp_Impressora)
                    TOtr_ImpressaoFiscal::GerarImpressaoDireta(n.Id, pPrinter, pPreview, lBase);
                else
                    TOtr_ImpressaoFiscal::GerarImpressao(n.Id, lBase);
            }
        } else if (n.Modelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final) {
            ReimprimirNFCe(n.Id, n.Empresa, n.Status, pPrinter, pTipo, pTexto);
        } else if (n.Modelo == NFMod_Cupom_Fiscal_Eletronico) {
            if (pTipo != NfeImp_Texto)
                ReimprimirCFe(n.Id, n.Status, pPrinter, pTipo);
        }
    }
}

void TExp_NotaFiscalEletronica::ReimprimirDigital(bool pEnvioWhatsApp)
{
    const QList<qint32> lNotas = FNotasId;
    for (qint32 lId : lNotas) {
        if (pEnvioWhatsApp)
            EnviarWhatsApp(lId);
        else
            EnviarEMail(lId, QString());
    }
}

TDMRel_NotaFiscalEletronicaConsumidorDanfe *TExp_NotaFiscalEletronica::GetDanfeNFCe()
{
    if (!FDanfeNFCe)
        FDanfeNFCe = std::make_unique<TDMRel_NotaFiscalEletronicaConsumidorDanfe>();
    return FDanfeNFCe.get();
}

void TExp_NotaFiscalEletronica::ReimprimirNFCe(qint32 pNotaId, qint32 pEmpresaId, int pStatus, const QString &pPrinter,
                                               TNfeImpressaoTipo pTipo, QStringList *pTexto)
{
    if (pTipo == NfeImp_Texto && !pTexto)
        throw TExceptionErroInterno(S("Erro na Passagem de Parametros na impressao de NFC-e (pTexto = nil)"));
    // The receipt reads the stored document from a file, as the store writes it.
    TOtr_NotaFiscalNFEXML &x = *FNotaFiscalNFEXMLOtr;
    x.LimparVariaveis();
    x.NotaFiscalId = pNotaId;
    x.XMLTipo = NfeXmlTp_CFEEmissaoPropria;
    if (!x.DBToFile())
        return;
    const QString lArquivo = x.XMLFile;
    if (pTipo == NfeImp_Texto) {
        *pTexto << TOtr_NFCeGeracaoEmTexto::GeraNFCeEmTexto(pEmpresaId, pNotaId, lArquivo, pStatus)
                       .split(QLatin1Char('\n'));
        return;
    }
    TDMRel_NotaFiscalEletronicaConsumidorDanfe *d = GetDanfeNFCe();
    d->setXMLFile(pEmpresaId, pNotaId, lArquivo, pStatus, true);
    if (pTipo == NfeImp_Impressora)
        d->PrintToPrinter(pPrinter);
    else
        d->PrintToScreen();
}

void TExp_NotaFiscalEletronica::ReimprimirCFe(qint32 pNotaId, int pStatus, const QString &pPrinter,
                                              TNfeImpressaoTipo pTipo)
{
    TDMRel_SatLayoutCupomFiscal s(nullptr, Transaction()->AbsDataBase());
    s.FPathXML = TPZ_Sistema::GetTempDir();
    const bool lImpressora = pTipo == NfeImp_Impressora;
    if (pStatus == NtSt_Impresso) {
        if (lImpressora)
            s.GerarImpressaoBob8(pNotaId, pPrinter);
        else
            s.GerarVisualizadorBob8(pNotaId);
    } else if (pStatus == NtSt_Cancelada) {
        if (lImpressora)
            s.GerarImpressaoBob8Cancelamento(pNotaId, pPrinter);
        else
            s.GerarVisualizadorBob8Cancelamento(pNotaId);
    }
}
