/*
 * Describes the export rows of an invoice item to the list form and supplies the lookup that fills
 * their access key. The two tables and the lookup go to the base constructor, which builds the
 * controls and from then on handles adding, editing, deleting and saving. The lookup goes from the
 * detail to its item, the invoice and the company, lets the operator pick an entry invoice of that
 * company and returns that invoice's key.
 */
#include "notafiscal/forms/TfMov_NotaFiscalItemExportacao.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "TAbsDtSet.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "uT_TipoComumException.h"

namespace {

// The grid only displays; typing happens in the fields of the edit panel.
constexpr TColunaTela kColunas[] = {{.Campo = "NDRAW", .Titulo = "Nro. Drawback", .Largura = 100, .SomenteLeitura = true},
                                    {.Campo = "NRE", .Titulo = "Nro. R.E.", .Largura = 100, .SomenteLeitura = true},
                                    {.Campo = "CHNFE", .Titulo = "Chave NFe", .Largura = 340, .SomenteLeitura = true},
                                    {.Campo = "QEXPORT", .Titulo = "Qtde", .Largura = 80, .SomenteLeitura = true}};

// Rows without Pagina land in Pn_Edicao, the default place. The names of the six buttons are those
// the list form wires, so renaming one here disconnects it. CHNFE takes 44 characters, the length
// of an NF-e access key.
constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Produto", .Caption = "Produto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 60,
     .Fonte = "Item", .Pagina = "Pn_Lista"},
    {.Nome = "DbGrd_Detalhes", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Lista", .Colunas = kColunas,
     .SomenteLeitura = true},
    {.Nome = "Btn_Novo", .Caption = "Novo [F2]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos",
     .Tecla = Qt::Key_F2},
    {.Nome = "Btn_Editar", .Caption = "Editar [F3]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos",
     .Tecla = Qt::Key_F3},
    {.Nome = "Btn_Excluir", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos"},
    {.Nome = "DbEd_NDRAW", .Caption = "Número de Drawback", .Campo = "NDRAW", .Tipo = TTipoControle::Numero,
     .Tamanho = 20},
    {.Nome = "DBEd_NRE", .Caption = "Número do Registro de Exportação", .Campo = "NRE", .Tipo = TTipoControle::Numero,
     .Tamanho = 20},
    {.Nome = "DBEd_CHNFE", .Caption = "Chave da Nfe recebida de Exportação", .Campo = "CHNFE",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 44, .Pesquisa = "ChaveNFeExportacao"},
    {.Nome = "DBEd_QEXPORT", .Caption = "Qtde do item realmente exportada", .Campo = "QEXPORT",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Decimais = 4},
    {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
     .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
     .MesmaLinha = true, .Tecla = Qt::Key_F9},
    {.Nome = "Btn_Concluir", .Caption = "Fechar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Fechar"},
};

// F5 or the button of the key: an entry invoice of the item's company that
// carries an NF-e; its access key is what the field takes.
void DeclararPesquisas(TMov_NotaFiscalItemDetalhe *pDetalhe)
{
    pDetalhe->Pesquisas().Declarar(QStringLiteral("ChaveNFeExportacao"), [pDetalhe] {
        TMov_NotaFiscalItem *lItem = pDetalhe->Item();
        TMov_NotaFiscal *lNota = lItem ? lItem->Nota() : nullptr;
        // A missing item, a missing invoice and an empty company all come out as 0 and end in the
        // same exception.
        const qint32 lEmpresa = lNota ? lNota->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger() : 0;
        if (lEmpresa == 0)
            throw TExceptionErroInterno(QStringLiteral("Empresa não encontrada."));
        // The company is a number from the record, never operator text.
        const qint32 lEscolhida =
            TPZ_ConsultaComum::NotaFiscal(FiltroEntradasComNFe(lEmpresa), QStringLiteral("ID"), false, false);
        // Zero means that no invoice was picked; the empty Variant then stands for no choice.
        if (lEscolhida == 0)
            return Variant();
        // lNota cannot be null here, because a company other than 0 was read from it.
        const QString lChave = ChaveDeAcessoDaNota(lNota->DefTabela().DataBase, lEscolhida);
        // An invoice for which no key is found gives an empty Variant, not an empty text.
        return lChave.isEmpty() ? Variant() : Variant(lChave);
    });
}

}  // namespace

// The cast holds because the entity is either the typed argument or one made by Criar with the
// same type. The base has built the controls before this body runs, so the key's field can be
// looked up and given its validator.
TfMov_NotaFiscalItemExportacao::TfMov_NotaFiscalItemExportacao(TComponent *aOwner,
                                                               TMov_NotaFiscalItemExportacao *pNotaItemExportacao)
    : TfMov_NotaFiscalItemDetalheLista(aOwner, pNotaItemExportacao, &Criar<TMov_NotaFiscalItemExportacao>, kControles,
                                       {.PrimeiroCampo = "DbEd_NDRAW", .PerguntaSair = nullptr,
                                        .Pesquisas = &DeclararPesquisas}),
      FCadastro(static_cast<TMov_NotaFiscalItemExportacao *>(Detalhe()))
{
    SetName(QStringLiteral("fMov_NotaFiscalItemExportacao"));
    SetCaption(QStringLiteral("Detalhamento de Exportação"));
    setMinimumSize(820, 440);
    // The access key is digits only, as the other numbers of the form.
    if (auto *e = qobject_cast<QLineEdit *>(Controle(QStringLiteral("DBEd_CHNFE"))))
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
}
