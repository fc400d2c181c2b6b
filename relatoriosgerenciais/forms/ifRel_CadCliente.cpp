/*
 * Builds the customer report's filter screen from a table of controls and passes the chosen
 * filters to one of two report modules. The constructor mounts the table, ties the code fields to
 * their labels and sets the defaults; GerarClick() then picks the module by the type combo, and
 * Comuns() copies the filters that both accept. Controls are found by name, and combo choices
 * travel as positions in their lists, so names and item order are part of the logic.
 */
#include "relatoriosgerenciais/forms/ifRel_CadCliente.h"

#include <QComboBox>
#include <QLineEdit>

#include "pessoas/uT_CadastroTextos.h"
#include "relatoriosgerenciais/mDMRel_CadClienteAnalitico.h"
#include "relatoriosgerenciais/mDMRel_CadClienteSintetico.h"

namespace {

using T = TTipoControle;

// Position 0 is the analytic report: GerarClick() and CmbBox_TipoChange() test for it, so
// reordering these texts would swap the reports.
TItensTela ItensTipo(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Analítico"), QStringLiteral("Sintético")});
}
TItensTela ItensOrdem(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Código"), QStringLiteral("Razão Social")});
}
TItensTela ItensStatus(TBaseSistema *)
{
    return ItensDeTextos(CadastroTextos::Status() + QStringList{QStringLiteral("Todos")});
}
TItensTela ItensPessoa(TBaseSistema *)
{
    return ItensDeTextos(CadastroTextos::PessoaTipo() + QStringList{QStringLiteral("Todos")});
}
TItensTela ItensIcms(TBaseSistema *)
{
    return ItensDeTextos(CadastroTextos::ContribuinteICMS() + QStringList{QStringLiteral("Todos")});
}

// Each Nome is the key the methods below use to find the control, and NomeTexto names the label
// beside a code field. A rename here has to be repeated in those string literals, which the
// compiler cannot check.
constexpr TControleTela kLinhas[] = {
    {.Nome = "CmbBox_Tipo", .Caption = "Tipo", .Tipo = T::Combo, .Itens = ItensTipo},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "RelatorioGerencial.Empresa", .NomeTexto = "Lbl_Empresa"},
    {.Nome = "BtnEd_Cliente", .Caption = "Cliente", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "RelatorioGerencial.Cliente", .NomeTexto = "Lbl_Cliente"},
    {.Nome = "DBBtnEd_Cidade", .Caption = "Cidade", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "RelatorioGerencial.Cidade", .NomeTexto = "Lbl_Cidade"},
    {.Nome = "Ed_Bairro", .Caption = "Bairro", .Tamanho = 60, .Caixa = ecUpperCase},
    {.Nome = "BtnEd_Estado", .Caption = "Estado", .Tipo = T::BotaoEdit, .Tamanho = 2,
     .Pesquisa = "RelatorioGerencial.Estado", .NomeTexto = "lbl_Estado"},
    {.Nome = "CmbBox_Ordem", .Caption = "Ordem", .Tipo = T::Combo, .Itens = ItensOrdem},
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = T::Combo, .Itens = ItensStatus},
    {.Nome = "MkEd_DataIni", .Caption = "Periodo", .Tipo = T::Data},
    {.Nome = "MkEd_DataFim", .Caption = "a", .Tipo = T::Data, .MesmaLinha = true},
    {.Nome = "CmbBx_Pessoa", .Caption = "Pessoa", .Tipo = T::Combo, .Itens = ItensPessoa},
    {.Nome = "CmbBox_Icms", .Caption = "Contribuinte ICMS", .Tipo = T::Combo, .Itens = ItensIcms},
    {.Nome = "Btn_Gerar", .Caption = "Gerar Relatorio", .Tipo = T::Botao},
    {.Nome = "Btn_Limpar", .Caption = "Limpar", .Tipo = T::Botao},
};

// The filters both modules take alike.
template <class TModulo>
void Comuns(const TfRel_CadCliente &t, TModulo &m)
{
    const auto S = [](const char *p) { return QString::fromUtf8(p); };
    // A blank date, customer, city or company leaves its setter uncalled, so the module keeps its
    // own initial value for that filter.
    if (t.TemData(S("MkEd_DataIni")))
        m.SetDataIni(t.Data(S("MkEd_DataIni")));
    if (t.TemData(S("MkEd_DataFim")))
        m.SetDataFim(t.Data(S("MkEd_DataFim")));
    if (!t.Texto(S("BtnEd_Cliente")).isEmpty())
        m.SetCodigo(t.Inteiro(S("BtnEd_Cliente")));
    // The municipality's name, which the report matches as part of the address's city.
    if (!t.Texto(S("DBBtnEd_Cidade")).isEmpty())
        m.SetCidade(t.Rotulo(S("Lbl_Cidade"))->text());
    m.SetUF(t.Texto(S("BtnEd_Estado")));
    m.SetOrdem(t.Indice(S("CmbBox_Ordem")));
    m.SetStatus(t.Indice(S("CmbBox_Status")));
    m.SetPessoa(t.Indice(S("CmbBx_Pessoa")));
    if (!t.Texto(S("BtnEd_Empresa")).isEmpty())
        m.SetEmpresaID(t.Inteiro(S("BtnEd_Empresa")));
}

}  // namespace

TfRel_CadCliente::TfRel_CadCliente(TComponent *AOwner)
    : TfRel_FiltroPadrao(AOwner, QStringLiteral("fRel_CadCliente"), QStringLiteral("Relatório de Cliente"), kLinhas)
{
    Montar();
    Link(QStringLiteral("BtnEd_Empresa"), QStringLiteral("Lbl_Empresa"), RelDinTpLkp_Empresa);
    Link(QStringLiteral("BtnEd_Cliente"), QStringLiteral("Lbl_Cliente"), RelDinTpLkp_Cliente);
    Link(QStringLiteral("DBBtnEd_Cidade"), QStringLiteral("Lbl_Cidade"), RelDinTpLkp_Cidade);
    Link(QStringLiteral("BtnEd_Estado"), QStringLiteral("lbl_Estado"), RelDinTpLkp_Estado);
    // Connected before LimparClick(), so a change of type made there is already followed.
    connect(Combo(QStringLiteral("CmbBox_Tipo")), &QComboBox::currentIndexChanged, this, [this] { CmbBox_TipoChange(); });
    LimparClick();
    PrepararEmpresa(QStringLiteral("BtnEd_Empresa"));
    // Called directly because currentIndexChanged is not emitted when the index stays the same: if
    // the combo is already at 0, LimparClick() triggers nothing and the ICMS combo would miss its
    // initial state.
    CmbBox_TipoChange();
}

void TfRel_CadCliente::CmbBox_TipoChange()
{
    HabilitarEmpresa(QStringLiteral("BtnEd_Empresa"));
    // The ICMS filter is enabled only for the analytic report, the one branch of GerarClick() that
    // reads it.
    Combo(QStringLiteral("CmbBox_Icms"))->setEnabled(Indice(QStringLiteral("CmbBox_Tipo")) == 0);
}

void TfRel_CadCliente::GerarClick()
{
    if (Indice(QStringLiteral("CmbBox_Tipo")) == 0) {
        auto *m = new TDMRel_CadClienteAnalitico();
        Comuns(*this, *m);
        // The district, like ICMS, goes to the analytic module only; with the synthetic report,
        // text typed here has no effect.
        if (!Texto(QStringLiteral("Ed_Bairro")).isEmpty())
            m->SetBairro(Texto(QStringLiteral("Ed_Bairro")));
        m->SetRegApuracao(5);
        const int lIcms = Indice(QStringLiteral("CmbBox_Icms"));
        // The module's values start at 1: position 0 is sent as 1 and position 2 as 3. With no
        // selection (-1) or a position above 2, the setter is not called and no ICMS choice is
        // passed.
        if (lIcms >= 0 && lIcms <= 2)
            m->SetIcms(lIcms + 1);
        m->Gerar();
    } else {
        auto *m = new TDMRel_CadClienteSintetico();
        Comuns(*this, *m);
        m->Gerar();
    }
}

void TfRel_CadCliente::LimparClick()
{
    Combo(QStringLiteral("CmbBox_Tipo"))->setCurrentIndex(0);
    MostrarNome(QStringLiteral("BtnEd_Empresa"));
    // The labels are emptied with their codes so that no old name stays beside a blank field;
    // Comuns() takes the city from its label, not from the code.
    Esvaziar({"BtnEd_Cliente", "DBBtnEd_Cidade", "Ed_Bairro", "BtnEd_Estado", "Lbl_Cliente", "Lbl_Cidade", "lbl_Estado",
              "MkEd_DataIni", "MkEd_DataFim"});
    Combo(QStringLiteral("CmbBox_Ordem"))->setCurrentIndex(0);
    for (const char *c : {"CmbBox_Status", "CmbBx_Pessoa", "CmbBox_Icms"})
        Combo(QString::fromUtf8(c))->setCurrentIndex(Combo(QString::fromUtf8(c))->count() - 1);
}
