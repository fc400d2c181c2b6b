// The lookups of the invoice screen's code fields that follow the kind of the
// invoice's order type: what a sale offers is not what a purchase offers.
#include <algorithm>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TAplicacaoGuardada.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "TPZ_Interface.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "pedido/uT_Pedido.h"
#include "enums/TUtilizaAprovacaoCliente.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"

namespace {

using C = TfMov_NotaFiscal::TConsultaNota;

// Services are typed on their own tab; a credit of ICMS is taken on fixed assets.
const char *const kSemServico = "OP.TIPO <> 1";
const char *const kAtivo = "OP.TIPO = 9";

bool DeCompra(int pTipo)
{
    return pTipo == TpPedTp_Compra || pTipo == TpPedTp_DevCompra || pTipo == TpPedTp_AquiServicos ||
           pTipo == TpPedTp_CompraConsumo;
}

// Entering and leaving a control by the operator's moves; a window or a popup taking the
// focus for a moment is neither.
// A screen being destroyed moves the focus too: then nothing runs.
class TReacaoCampo : public QObject {
public:
    TReacaoCampo(std::weak_ptr<void> pTela, QWidget *pControle, std::function<void()> pEntrar,
                 std::function<void()> pSair)
        : QObject(pControle), FTela(std::move(pTela)), FEntrar(std::move(pEntrar)), FSair(std::move(pSair))
    {
        pControle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if ((e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) || FTela.expired())
            return false;
        const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
            return false;
        const std::function<void()> &f = e->type() == QEvent::FocusIn ? FEntrar : FSair;
        if (f)
            DispararEvento(f);
        return false;
    }

private:
    std::weak_ptr<void> FTela;
    std::function<void()> FEntrar, FSair;
};

Variant Escolhido(qint32 pId)
{
    return pId == 0 ? Variant::Unassigned() : Variant(pId);
}

// A code chosen; nothing for an empty answer or "0".
Variant Texto(const QString &pCodigo)
{
    return pCodigo.isEmpty() || pCodigo == QLatin1String("0") ? Variant::Unassigned() : Variant(pCodigo);
}

}  // namespace

TfMov_NotaFiscal::TRotaConsulta TfMov_NotaFiscal::RotaProduto(int pTipo)
{
    if (pTipo == TpPedTp_Venda || pTipo == TpPedTp_DevVenda || pTipo == TpPedTp_Importacao)
        return {C::Produto, S(kSemServico)};
    if (DeCompra(pTipo))
        return {C::ProdutoFornecedor, QString()};
    if (pTipo == TpPedTp_CreditoICMS)
        return {C::Produto, S(kAtivo)};
    return {C::Produto, QString()};
}

TfMov_NotaFiscal::TRotaConsulta TfMov_NotaFiscal::RotaCadastro(int pTipo)
{
    if (pTipo == TpPedTp_Venda || pTipo == TpPedTp_DevVenda)
        return {C::Cliente, QString()};
    if (DeCompra(pTipo))
        return {C::Fornecedor, QString()};
    if (pTipo == TpPedTp_Importacao)
        return {C::Fornecedor, FiltroFornecedoresEstrangeiros()};
    return {C::CadastroComEmpresa, QString()};
}

TfMov_NotaFiscal::TRotaConsulta TfMov_NotaFiscal::RotaTabelaPreco(int pTipo)
{
    if (pTipo == TpPedTp_Venda || pTipo == TpPedTp_DevVenda || pTipo == TpPedTp_Importacao)
        return {C::TabelaPreco, S("STATUS = 0")};
    return {};
}

TfMov_NotaFiscal::TRotaConsulta TfMov_NotaFiscal::RotaCodigo(int pTipo)
{
    if (DeCompra(pTipo) || pTipo == TpPedTp_Importacao)
        return {C::CodigoPorFornecedor, QString()};
    return {C::CodigoSemPreco, S(pTipo == TpPedTp_CreditoICMS ? "Pr.TIPO = 9" : "Pr.TIPO <> 1")};
}

void TfMov_NotaFiscal::DeclararPesquisasDoTipo()
{
    const auto Tipo = [this] {
        return FMov_NtFiscal->DtSet()->IsEmpty() ? -1 : FMov_NtFiscal->Campo(S("LKP_TP_TIPO"))->AsInteger();
    };
    FMov_NtFiscalItem->Pesquisas().Declarar(S("Produto"), [this, Tipo] {
        const TRotaConsulta r = RotaProduto(Tipo());
        if (r.Consulta == C::ProdutoFornecedor)
            return Escolhido(TPZ_Consulta::ProdutoFornecedor(FMov_NtFiscal->Campo(S("FK_CADASTRO"))->AsInteger()));
        return Escolhido(TPZ_Consulta::Produto(r.Filtro));
    });
    const auto Codigo = [this, Tipo](QString (*pSemPreco)(const QString &), QString (*pPorFornecedor)(qint32)) {
        const TRotaConsulta r = RotaCodigo(Tipo());
        const QString c = r.Consulta == C::CodigoPorFornecedor
                              ? pPorFornecedor(FMov_NtFiscal->Campo(S("FK_CADASTRO"))->AsInteger())
                              : pSemPreco(r.Filtro);
        return Texto(c);
    };
    FMov_NtFiscalItem->Pesquisas().Declarar(S("CodigoBarra"), [Codigo] {
        return Codigo(TPZ_Consulta::ProdutoCodigoBarraSemPreco, TPZ_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor);
    });
    FMov_NtFiscalItem->Pesquisas().Declarar(S("Referencia"), [Codigo] {
        return Codigo(TPZ_Consulta::ProdutoReferenciaSemPreco, TPZ_Consulta::ProdutoReferenciaSemPrecoPorFornecedor);
    });
    FMov_NtFiscalItem->Pesquisas().Declarar(S("Unidade"), [] { return Texto(TPZ_Consulta::ProdutoUnidadeSigla()); });
    // The reform's code and classification narrow each other.
    FMov_NtFiscalItem->Pesquisas().Declarar(S("RtcCst"), [this] {
        return Texto(TPZ_Consulta::RTC_CST(FMov_NtFiscalItem->Campo(S("RTC_cClassTrib"))->AsString()));
    });
    FMov_NtFiscalItem->Pesquisas().Declarar(S("RtcClassTrib"), [this] {
        return Texto(TPZ_Consulta::RTC_cClassTrib(FMov_NtFiscalItem->Campo(S("RTC_CST"))->AsString()));
    });
    FMov_NtFiscal->Pesquisas().Declarar(S("CadastroNota"), [Tipo] {
        const TRotaConsulta r = RotaCadastro(Tipo());
        switch (r.Consulta) {
        case C::Cliente: return Escolhido(TPZ_Consulta::Cliente(r.Filtro));
        case C::Fornecedor: return Escolhido(TPZ_Consulta::Fornecedor(r.Filtro));
        default:
            return Escolhido(TPZ_ConsultaComum::Cadastro(S("Consulta de Clientes, Fornecedores e Empresa"),
                                                         TCadastroTipos{CadTp_Empresa, CadTp_Cliente, CadTp_Fornecedor}));
        }
    });
    FMov_NtFiscal->Pesquisas().Declarar(S("TabelaPreco"), [Tipo] {
        const TRotaConsulta r = RotaTabelaPreco(Tipo());
        return r.Consulta == C::TabelaPreco ? Escolhido(TPZ_Consulta::TabelaPreco(r.Filtro)) : Variant::Unassigned();
    });
    FMov_NtFiscal->Pesquisas().Declarar(S("Vendedor"), [] { return Escolhido(TPZ_Consulta::Funcionario()); });
}

void TfMov_NotaFiscal::LigarReacoes()
{
    // A new item's product field shows no text of an earlier one; a product chosen moves on to the
    // CFOP, past the other ways of naming it. Leaving them for any other field goes there.
    static constexpr const char *kProduto[] = {"DBBtnEd_Produto", "DBBtnEd_CodBarras", "DBBtnEd_Referencia",
                                               "DBBtnEd_Unidade"};
    for (const char *n : kProduto) {
        auto *e = Controle<QLineEdit>(S(n));
        new TReacaoCampo(FVida,
            e,
            [this, e] {
                if (EditandoItem() && FMov_NtFiscalItem->Campo(S("FK_PRODUTO"))->IsNull())
                    e->clear();
            },
            [this, e] {
                // Once the edit has handed its text to the item and the focus has landed.
                QTimer::singleShot(0, e, [this, lVida = std::weak_ptr<void>(FVida)] {
                    const QWidget *lDestino = QApplication::focusWidget();
                    const bool lOutroDoProduto =
                        lDestino && std::any_of(std::begin(kProduto), std::end(kProduto), [lDestino](const char *p) {
                            return lDestino->objectName() == S(p);
                        });
                    if (!lVida.expired() && lOutroDoProduto && EditandoItem() &&
                        !FMov_NtFiscalItem->Campo(S("FK_PRODUTO"))->IsNull())
                        TPZ_Interface::SetFocus(Controle(S("DBEd_ItemCFOP")));
                });
            });
    }
    // Leaving the party decides again where the delivery address may go.
    new TReacaoCampo(FVida, Controle(S("DBBtnEd_Cadastro")), {}, [this] {
        if (EmEdicao())
            ControlaEnderecoEntregaNota(true);
    });
    // An invoice without a document model asks for it next.
    for (const char *n : {"DBBtnEd_Empresa", "DBBtnEd_TipoPedido", "DBBtnEd_CFOP", "DBEd_NroNota", "DBBtnEd_Vendedor",
                          "DBBtnEd_TabelaPreco", "DBBtnEd_RTC_Mun", "DBEd_DtPrevEntrega"})
        new TReacaoCampo(FVida, Controle(S(n)), {}, [this] {
            if (EmEdicao() && FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->IsNull())
                TPZ_Interface::SetFocus(Controle(S("DBCmbBox_DocFical")));
        });
    // The calculation type decides which import fields are typed.
    new TReacaoCampo(FVida, Controle(S("DBCmbBox_TipoCalculo")), {}, [this] {
        if (ModoEdicao()) {
            HabilitaImportacao(true);
            HabilitaRodapes(true);
        }
        HabilitaBotoesDetalhamento();
    });
    // An intermediary only where the import is not the company's own.
    auto *lTipo = Controle<QComboBox>(S("DBCmbBox_TipoImportacao"));
    new TReacaoCampo(FVida, lTipo, {}, [this, lTipo] {
        Controle(S("DbBtnEd_Adquirente"))
            ->setEnabled(lTipo->isEnabled() && lTipo->currentText() != S("Importação Própria"));
    });
    // The address panels' postal codes: remembered on entering, looked up on leaving when changed.
    for (const bool lEntrega : {false, true}) {
        auto *e = Controle<QLineEdit>(S(lEntrega ? "DBEd_CEP_ENT" : "DBEd_CEP"));
        new TReacaoCampo(FVida, e, [this, e] { GuardaUltimoCep(e->text()); },
                         [this, lEntrega] { DBEd_CEPExit(lEntrega); });
    }
}

void TfMov_NotaFiscal::ControlaEnderecoEntregaNota(bool pEdicao)
{
    // Where the delivery address goes is the issuer's choice, and a company customer's
    // delivery address never stands for its registered one.
    bool lHabilita = pEdicao && !FMov_NtFiscal->DtSet()->IsEmpty() &&
                     FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() == 0;
    const TField *lCadastro = FMov_NtFiscal->DtSet()->IsEmpty() ? nullptr : FMov_NtFiscal->Campo(S("FK_CADASTRO"));
    if (lHabilita && lCadastro && !lCadastro->IsNull() &&
        lCadastro->AsInteger() != FMov_NtFiscal->Campo(S("FK_EMPRESA"))->AsInteger()) {
        lHabilita = !CadastroPessoaJuridica(lCadastro->AsVariant());
    }
    if (QWidget *c = Controle(S("DBCmbBox_NFEnderecoEntrega")))
        c->setEnabled(lHabilita);
}

bool TfMov_NotaFiscal::VerificaClienteAprovado()
{
    ExigirClienteAprovado(FMov_NtFiscal->Campo(S("FK_CADASTRO"))->AsVariant());
    return true;
}

void TfMov_NotaFiscal::ValidarEstadoMT()
{
    if (FMov_NtFiscal->Campo(S("OPERACAO_FINALIDADE"))->AsInteger() == 1 ||
        FMov_NtFiscal->Campo(S("LKP_UF"))->AsString() != S("MT"))
        return;
    if (FMov_NtFiscal->Campo(S("LKP_UF_ORIGEM"))->AsString() == S("MT")) {
        TPZ_Mensagem::Aviso(S("O Zelnar Server ainda não é compatível com o cálculo automático de ST para o Estado do "
                              "Mato Grosso. Portanto, é necessário realizá-lo manualmente."));
        return;
    }
    TPZ_Mensagem::Aviso(
        S("O sistema aceita somente uma tabela de MVA de destino, dessa forma, a sugestão automática será a que consta "
          "no Anexo único da Portaria Sefaz 195/2019.\r Conforme orientação da Sefaz MT, eventuais diferenças devem ser "
          "apuradas pelo destinatário no caso de não ser optante por benefícios fiscais no estado. Parágrafo único, "
          "Art. 2°-B, Portaria Sefaz 195/2019. \r\rPara cálculo de ICMS ST com as informações do artigo 2°-B da "
          "Portaria SEFAZ n° 195/2019, será necessário solicitar os valores para sua contabilidade e informar "
          "manualmente no sistema."));
}
