/*
 * Builds the filter form from a table of controls and turns what the user entered into the fields
 * of a TDMRel_ProdutoMaisVendidos module, which then makes the report. The constructor calls
 * Montar first, because each later step finds its controls by name. CmbBox_TipoRelatorioChange
 * refills the orderings and resets the company; it runs at construction, when a report is picked
 * and, through the event filter, when focus leaves the report list. GerarClick copies the filters
 * into a new module and starts one of its two reports, depending on the invoice box.
 */
#include "relatoriosgerenciais/forms/ifRel_VendasProduto.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include "RzCtrls.h"
#include "TPZ_Interface.h"
#include "produto/TCad_Produto.h"
#include "relatoriosgerenciais/mDMRel_ProdutoMaisVendidos.h"

namespace {

using T = TTipoControle;

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

TItensTela ItensRelatorio(TBaseSistema *)
{
    return ItensDeTextos({S("Produtos Vendidos")});
}

// Resale, service, resale of medicines and of meals, then everything.
TItensTela ItensTipo(TBaseSistema *)
{
    const QStringList &t = TCad_Produto::TextosTipo();
    return ItensDeTextos({t.value(0), t.value(1), t.value(12), t.value(13), S("Todos")});
}

TItensTela ItensLucro(TBaseSistema *)
{
    return ItensDeTextos({S("Acima de"), S("Abaixo de")});
}

// CmbBox_Ordem has no Itens here because CmbBox_TipoRelatorioChange fills it from kOrdens.
constexpr TControleTela kLinhas[] = {
    {.Nome = "CmbBox_TipoRelatorio", .Caption = "Relatório", .Tipo = T::Combo, .Ordem = 10, .Itens = ItensRelatorio},
    {.Nome = "chk_Fiscal", .Caption = "Nota fiscal", .Tipo = T::Check, .Ordem = 10, .MesmaLinha = true},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = T::BotaoEdit, .Tamanho = 9, .Tag = 2, .Ordem = 20,
     .Pesquisa = "RelatorioGerencial.Empresa", .NomeTexto = "Lbl_LkpEmpresa"},
    {.Nome = "CmbBox_Ordem", .Caption = "Ordem", .Tipo = T::Combo, .Ordem = 30},
    {.Nome = "CmbBox_Tipo", .Caption = "Tipo", .Tipo = T::Combo, .Ordem = 40, .Itens = ItensTipo},
    {.Nome = "NumEd_Limite", .Caption = "Limite de Retorno", .Tipo = T::Numero, .Tamanho = 14, .Ordem = 50},
    {.Nome = "Lbl_Limite", .Caption = "( \"0\" Traz todos os registros )", .Tipo = T::Rotulo, .Ordem = 50,
     .MesmaLinha = true},
    {.Nome = "CmbBox_TipoLucro", .Caption = "Margem de Lucro", .Tipo = T::Combo, .Ordem = 60, .Itens = ItensLucro,
     .Digitavel = true},
    {.Nome = "Edt_Lucro", .Caption = "", .Tipo = T::Moeda, .Tamanho = 12, .Ordem = 60, .MesmaLinha = true},
    {.Nome = "MkEd_DtIni", .Caption = "Periodo", .Tipo = T::Data, .Ordem = 70},
    {.Nome = "MkEd_DtFim", .Caption = "a", .Tipo = T::Data, .Ordem = 70, .MesmaLinha = true},
    {.Nome = "Btn_Consulta", .Caption = "Gerar", .Tipo = T::Botao, .Ordem = 200},
};

const char *const kOrdens[] = {"Quantidade", "Total (Quantidade * Valor Unitario)", "Codigo", "Descricao",
                               "Referencia", "MarkUp % Médio"};

}  // namespace

TfRel_VendasProduto::TfRel_VendasProduto(TComponent *AOwner)
    : TfRel_FiltroPadrao(AOwner, S("fRel_VendasProduto"), S("Relatorio de Vendas por Produto"), kLinhas)
{
    Montar();
    Link(S("BtnEd_Empresa"), S("Lbl_LkpEmpresa"), RelDinTpLkp_Empresa);
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Consulta"))))
        b->OnClick = [this](QObject *) { GerarClick(); };
    if (auto *c = qobject_cast<QAbstractButton *>(Controle(S("chk_Fiscal"))))
        c->setChecked(true);
    Edit(S("NumEd_Limite"))->setText(S("0"));
    Combo(S("CmbBox_TipoLucro"))->setCurrentIndex(0);
    Combo(S("CmbBox_Tipo"))->setCurrentIndex(4);
    QComboBox *r = Combo(S("CmbBox_TipoRelatorio"));
    r->setCurrentIndex(0);
    // Leaving the report list chooses it again, as picking it does.
    connect(r, &QComboBox::activated, this, [this] { CmbBox_TipoRelatorioChange(); });
    // activated covers only a pick by the user; the filter adds the case where focus leaves the
    // list without one.
    r->installEventFilter(this);
    // setCurrentIndex does not emit activated, so the first filling of the orderings has to be
    // asked for here.
    CmbBox_TipoRelatorioChange();
}

void TfRel_VendasProduto::CmbBox_TipoRelatorioChange()
{
    if (Combo(S("CmbBox_TipoRelatorio"))->currentIndex() == 0) {
        QComboBox *o = Combo(S("CmbBox_Ordem"));
        // The handler runs many times; without clearing, the six orderings would be added again on
        // each run.
        o->clear();
        for (const char *t : kOrdens)
            o->addItem(S(t));
        o->setCurrentIndex(0);
        for (const char *c : {"CmbBox_Ordem", "CmbBox_TipoLucro", "Edt_Lucro", "NumEd_Limite", "CmbBox_Tipo"})
            Controle(S(c))->setEnabled(true);
        Controle(S("chk_Fiscal"))->setVisible(true);
    }
    // The company goes back to the default one, when there is one.
    PrepararEmpresa(S("BtnEd_Empresa"));
}

bool TfRel_VendasProduto::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // Opening a popup also takes the focus away, with PopupFocusReason; that is not leaving the
    // list, so it is let through without a reset.
    if (pObjeto == Combo(S("CmbBox_TipoRelatorio")) && pEvento->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(pEvento)->reason() != Qt::PopupFocusReason)
        CmbBox_TipoRelatorioChange();
    return TfRel_FiltroPadrao::eventFilter(pObjeto, pEvento);
}

void TfRel_VendasProduto::GerarClick()
{
    // Position 0 is the one report there is; an empty choice (-1) ends here too, before a module
    // is allocated.
    if (Combo(S("CmbBox_TipoRelatorio"))->currentIndex() != 0)
        return;
    auto *m = new TDMRel_ProdutoMaisVendidos();
    try {
        // With no company typed, EmpresaID keeps the value the module was created with.
        if (!Texto(S("BtnEd_Empresa")).isEmpty())
            m->EmpresaID = Inteiro(S("BtnEd_Empresa"));
        // toInt gives 0 for an empty or non-numeric text, and 0 is what the screen describes as
        // all records.
        m->RetornoNro = Texto(S("NumEd_Limite")).toInt();
        m->Lucro = Texto(S("Edt_Lucro"));
        m->TipoLucro = Indice(S("CmbBox_TipoLucro"));
        m->Tipo = Indice(S("CmbBox_Tipo"));
        m->Ordem = Indice(S("CmbBox_Ordem"));
        // A half period is no period.
        if (TemData(S("MkEd_DtIni")) && TemData(S("MkEd_DtFim"))) {
            m->DataIni = Data(S("MkEd_DtIni"));
            m->DataFim = Data(S("MkEd_DtFim"));
        }
        auto *c = qobject_cast<QAbstractButton *>(Controle(S("chk_Fiscal")));
        m->ProdutoComNota = c && c->isChecked();
        if (m->ProdutoComNota)
            m->GerarMaisVendidosNota();
        else
            m->GerarMaisVendidos();
    } catch (...) {
        // Refused before the viewer took it over: the module is still ours.
        delete m;
        // The bare throw passes the same exception on, so the caller still learns why the report
        // was refused.
        throw;
    }
}
