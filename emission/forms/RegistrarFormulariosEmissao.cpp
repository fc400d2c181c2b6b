#include "emission/forms/RegistrarFormulariosEmissao.h"

#include "TPZ_GeralInput.h"
#include "TPesquisasNomeadas.h"
#include "TRegistroFormularios.h"
#include "if_Progress.h"
#include "consulta/bPZ_Consulta.h"
#include "emission/TOtr_NotaFiscalEletronicaConsultaCadastro.h"
#include "emission/TOtr_GTINVerificador.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "pessoas/uT_PessoasConfig.h"
#include "produto/TVerificacaoGtin.h"
#include "emission/forms/TfOtr_NotaFiscalEletronicaConsultaServico.h"
#include "emission/forms/TfOtr_NotaFiscalNFEContigencia.h"
#include "emission/forms/TfOtr_NotaFiscalCancelarSubs.h"
#include "emission/forms/TfSel_NotaFiscalCancelar.h"
#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include "produto/forms/TfCad_ProdutoValidacao.h"
#include "enums/TStringFiltro.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "emission/TDMRel_NotaFiscalEletronicaDanfe.h"
#include "emission/TOtr_ImpressaoFiscal.h"
#include "emission/TOtr_NotaFiscalDigitacaoXML.h"
#include "emission/forms/TfMov_NotaFiscalDigitacaoXML.h"
#include "emission/forms/TfMov_NotaFiscalVariantes.h"
#include "emission/forms/TfMov_NotaFiscalCorrecao.h"
#include "notafiscal/TPortaEventosNotaFiscal.h"
#include "TForm.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"
#include "relatorio/uTRel_Visualisador.h"
#include "Auxiliares.h"
#include "emission/AvisosEmissao.h"

void RegistrarFormulariosEmissao()
{
    TRegistroFormularios::Registrar<TfOtr_NotaFiscalEletronicaConsultaServico>();
    TRegistroFormularios::Registrar<TfOtr_NotaFiscalNFEContigencia>();
    TRegistroFormularios::Registrar<TfSel_NotaFiscalCancelar>();
    TRegistroFormularios::Registrar<TfOtr_NotaFiscalCancelarSubs>();
    // The invoice screen over the consumer documents, opened by their menu rows.
    TRegistroFormularios::Registrar<TfMov_NotaFiscalECFMod2D>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalCupomFiscalMod59>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalConsumidorMod65>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalCorrecao>();
    // The emission road asks the operator through these: the products' NCM before an
    // NF-e, and the form of issue when SEFAZ cannot be confirmed.
    TExp_NotaFiscalEletronica::ValidarProdutos() = &TCad_ProdutoValidar::Validar;
    TOtr_NotaFiscalNFEContigencia::Dialogo() = &TfOtr_NotaFiscalNFEContigencia::Escolher;
    // The invoice canceller's step at SEFAZ, in the canceller's transaction.
    TOtr_NotaFiscalCancelar::CancelarNaSefaz() = &TExp_NotaFiscalEletronica::CancelarDaCanceladora;
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    if (!c.Contem(QStringLiteral("Empresa")))
        c.Declarar(QStringLiteral("Empresa"), [] { return Variant(TPZ_Consulta::Empresa()); });
    // A new party is filled from the SEFAZ taxpayer registry with the default company's certificate.
    TCad_Cadastro::ConsultaSefaz() = &TOtr_NotaFiscalEletronicaConsultaCadastro::ConsultaPadrao;
    TOtr_NotaFiscalEletronicaConsultaCadastro::Perguntar() = [](const QString &pTitulo, const QString &pPrompt) {
        return TPZ_GeralInput::InputBoxStayOnTop(pTitulo, pPrompt, QString());
    };
    // The product screen's barcodes against the GTIN registry, as the settings say.
    TVerificacaoGtin::Verificar() = &VerificarGtinProduto;
    TVerificacaoGtin::Incluir() = &IncluirProdutoDoGtin;
    RegistrarEmissaoDaNota();
    InstalarAvisosEmissao();
}

namespace {

// The product screen's validator: the default company, the settings' priority and fill.
std::unique_ptr<TOtr_GTINProdutoValidadorProduto> ValidadorDoProduto()
{
    TSysCfgGeral *lGeral = ConfiguracaoGeral();
    const qint32 lEmpresa = lGeral ? lGeral->CfgDefault()->EmpresaId : 1;
    return std::unique_ptr<TOtr_GTINProdutoValidadorProduto>(TBase::Create<TOtr_GTINProdutoValidadorProduto>(
        nullptr, lEmpresa, lGeral ? lGeral->ValidaGtin : GtinPr_SomenteSefaz,
        lGeral ? lGeral->InsereDadosCCG : GtinPrInc_NaoIncluir, nullptr, false));
}

}  // namespace

namespace {

// The letter screen opened in the main window as its menu row opens it, then every open
// one (none when access was refused) handed the call.
template <class F>
void NaTelaDeCartas(F pChamar)
{
    TRegistroFormularios::Mostrar(TfMov_NotaFiscalCorrecao::staticMetaObject.className());
    if (TForm *m = Application().MainForm())
        for (TfMov_NotaFiscalCorrecao *f : m->findChildren<TfMov_NotaFiscalCorrecao *>())
            pChamar(f);
}

}  // namespace

void RegistrarEmissaoDaNota()
{
    TPortaEventosNotaFiscal &lEventos = TPortaEventosNotaFiscal::Instancia();
    lEventos.CartaCorrecao = [](qint32 pNotaFiscalID) {
        NaTelaDeCartas([pNotaFiscalID](TfMov_NotaFiscalCorrecao *f) { f->gerarCartaCorrecaoAuto(pNotaFiscalID); });
    };
    lEventos.AbrirCartaCorrecao = [](qint32 pID) {
        NaTelaDeCartas([pID](TfMov_NotaFiscalCorrecao *f) { f->GetCartaCorrecao(pID); });
    };
    // The pending DANFE and the alternative DANFE preview in the report viewer.
    TDMRel_NotaFiscalEletronicaDanfe::Visualizador() = [](TRelatorio &pRelatorio, TComponent *pModulo,
                                                          const QString &pTitulo, const QString &pImpressora,
                                                          bool pModal) {
        if (pModal)
            TRel_Visualisador::SetReportFormShowModal(pRelatorio, pModulo, pTitulo);
        else
            TRel_Visualisador::SetReportForm(pRelatorio, pModulo, pTitulo, pImpressora);
    };
    TPortaEmissaoNotaFiscal &p = TPortaEmissaoNotaFiscal::Instancia();
    p.Emitir = [](qint32 pNotaId) {
        Tf_Progress lProgresso(nullptr);
        lProgresso.SetTitulo(QStringLiteral("Nota Fiscal Eletronica"));
        lProgresso.SetProgressBarVisivel(false);
        lProgresso.Show();
        struct TFechar {
            Tf_Progress &p;
            ~TFechar() { p.Close(); }
        } lFechar{lProgresso};
        std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
        d->OnProgress = lProgresso.EventoProgresso();
        d->NotaAdd(pNotaId);
        d->Enviar(false, false);
    };
    p.Reimprimir = [](qint32 pNotaId, const QString &pImpressora) {
        std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
        d->NotaAdd(pNotaId);
        if (pImpressora.trimmed().isEmpty())
            d->Reimprimir(QString(), NfeImp_Visualizador, nullptr, true);
        else
            d->Reimprimir(pImpressora.trimmed(), NfeImp_Impressora, nullptr, false);
        d->Clear();
    };
    p.PreVisualizarDanfe = [](qint32 pNotaId) {
        auto d = std::make_unique<TDMRel_NotaFiscalEletronicaDanfe>();
        if (TSysCfg *c = GSysCfg())
            if (TSysCfgEmpresa *e = c->Empresa(TOtr_NotaFiscalEmissaoRegras::EmpresaDaNota(pNotaId)))
                d->FormatoDanfe = e->Fiscal()->NFe()->DanfeFormato == ParImpDanfe_Paisagem ? ParImpDanfe_Paisagem
                                                                                           : ParImpDanfe_Retrato;
        d->NotaFiscalId = pNotaId;
        d->Gerar();
    };
    p.ImprimirTerceiros = [](qint32 pNotaId) { TOtr_ImpressaoFiscalTerceiros::GerarImpressao(pNotaId); };
    p.DigitarChave = &TfMov_NotaFiscalDigitacaoXML::Executar;
    p.AbrirCancelamento = &TfSel_NotaFiscalCancelar::Abrir;
    p.AbrirCancelamentoSubstituicao = &TfOtr_NotaFiscalCancelarSubs::Abrir;
    p.ImportarXML = &TOtr_NotaFiscalDigitacaoXML::ImportarArquivo;
    p.LerIdentificacao = &TOtr_NotaFiscalDigitacaoXML::LerIdentificacao;
    p.ApagarXMLTerceiros = [](qint32 pNotaId) {
        std::unique_ptr<TOtr_NotaFiscalDigitacaoXML> e(TBase::Create<TOtr_NotaFiscalDigitacaoXML>(nullptr));
        return e->Apagar(pNotaId);
    };
}

QString VerificarGtinProduto(TDataSet *pCodigos, const QString &pNCM, const QString &pCEST, bool pRevalidar)
{
    const TResultValidaCadastro r = ValidadorDoProduto()->ValidarCadastroProduto(pCodigos, pNCM, pCEST, pRevalidar);
    return r.PossuiValidacao ? r.Validacao : QString();
}

QString IncluirProdutoDoGtin(TCad_Produto *pProduto, TCad_ProdutoCodigoBarra *pCodigos)
{
    // The registry answers over the network: the operator sees that it is being asked.
    Tf_Progress lProgresso(nullptr);
    lProgresso.SetTitulo(QStringLiteral("Aguarde"));
    lProgresso.SetMensagem(QStringLiteral("Verificando Codigo de Barras nos servidores"));
    lProgresso.Show();
    struct TFechar {
        Tf_Progress &p;
        ~TFechar() { p.Close(); }
    } lFechar{lProgresso};
    const TResultValidaCadastro r = ValidadorDoProduto()->IncluirDadosProduto(pProduto, pCodigos);
    return r.PossuiValidacao ? r.Validacao : QString();
}

void FinalizarEmissao()
{
    // The invoice numbering holds a transaction of the default database as well: a start path
    // run again in the process (a new login) would number on a database already gone.
    TOtr_NotaFiscalNumero::LiberarInstancia();
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
    TOtr_NFSeSetCfgDOZu::FINALIZAR();
}
