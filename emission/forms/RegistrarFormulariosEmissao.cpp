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
#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include "produto/forms/TfCad_ProdutoValidacao.h"
#include "enums/TStringFiltro.h"

void RegistrarFormulariosEmissao()
{
    TRegistroFormularios::Registrar<TfOtr_NotaFiscalEletronicaConsultaServico>();
    TRegistroFormularios::Registrar<TfOtr_NotaFiscalNFEContigencia>();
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
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
    TOtr_NFSeSetCfgDOZu::FINALIZAR();
}
