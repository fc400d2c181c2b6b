/*
 * Lets the document fields of a party already in insert or edit be changed in a modal window while
 * NAO_VALIDAR holds 'S'. Executar checks the party's state and runs the window, whose controls
 * work directly on the party's own fields, so there is no separate copy to hand back. FormShow
 * keeps the earlier values, Btn_GravarClick leaves the new ones in place and Btn_CancelarClick
 * writes the kept ones back. Posting the party is left to the caller.
 */
#include "pessoas/forms/TfCad_ClienteSemValidacao.h"

#include <QVBoxLayout>
#include <memory>

#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "pessoas/forms/uT_ItensPessoas.h"

namespace {

using namespace ItensPessoas;

// The Nome strings are looked up again in the constructor and in FormShow, so renaming a row here
// without changing them there loses a click handler or the first focus.
constexpr TControleTela kControles[] = {
    {.Nome = "DBCmbBox_FisicaJuridica", .Caption = "Pessoa", .Campo = "FISICA_JURIDICA", .Tipo = TTipoControle::Combo,
     .Itens = Pessoa},
    {.Nome = "DBEd_CnpjCpf", .Caption = "CNPJ / CPF", .Campo = "CNPJ_CPF", .Tamanho = 18},
    {.Nome = "DBEd_InscRG", .Caption = "Insc. Estadual", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Caixa = ecUpperCase},
    {.Nome = "DBCmbBox_Contribuinte", .Caption = "Contribuinte ICMS", .Campo = "CONTRIBUINTE_ICMS",
     .Tipo = TTipoControle::Combo, .Itens = Contribuinte},
    {.Nome = "DBCmbBox_RegimeApuracao", .Caption = "Regime Tributário", .Campo = "REGIME_APURACAO_ICMS",
     .Tipo = TTipoControle::Combo, .Itens = Regime},
    {.Nome = "Btn_Gravar", .Caption = "Gravar", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao},
};

}  // namespace

TfCad_ClienteSemValidacao::TfCad_ClienteSemValidacao(TComponent *AOwner, TCad_Cadastro *pCadastro)
    : TModal(AOwner), FCadastro(pCadastro), FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fCad_ClienteSemValidacao"));
    SetCaption(QStringLiteral("Cadastro sem Validacao"));
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    auto *lBotoes = new TPanel(this);
    lBotoes->SetName(QStringLiteral("Pn_Botoes"));
    lBotoes->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(lBotoes);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->addStretch(1);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Edicao, true);
    FConstrutor->Conteiner(QStringLiteral("Pn_Botoes"), lBotoes, lLinha, 1, TPapelConteiner::Consulta);
    lLayout->addWidget(lBotoes);
    FConstrutor->Fonte(QString(), FCadastro);
    // The containers and the source must be known before the rows are built, and the buttons can
    // be looked up by name only afterwards.
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    FConstrutor->Habilitar(true);
    if (auto *b = qobject_cast<TButton *>(Controle(QStringLiteral("Btn_Gravar"))))
        b->OnClick = [this](QObject *) { Btn_GravarClick(); };
    if (auto *b = qobject_cast<TButton *>(Controle(QStringLiteral("Btn_Cancelar"))))
        b->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            // Zeroing the key marks Esc as handled, and the return keeps it from the general key
            // handling below.
            Key = 0;
            Btn_CancelarClick();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfCad_ClienteSemValidacao::~TfCad_ClienteSemValidacao()
{
    delete FConstrutor;
}

QWidget *TfCad_ClienteSemValidacao::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// The values are read before NAO_VALIDAR is changed; otherwise FValidar would hold 'S' and a
// cancel could not restore the earlier flag.
void TfCad_ClienteSemValidacao::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    const auto V = [this](const char *c) { return FCadastro->Campo(QLatin1String(c))->AsVariant(); };
    FPessoa = V("FISICA_JURIDICA");
    FCnpj = V("CNPJ_CPF");
    FIe = V("INSCRICAO_RG");
    FContribuinte = V("CONTRIBUINTE_ICMS");
    FValidar = V("NAO_VALIDAR");
    // First, so the document typed next is not checked.
    FCadastro->Campo(QStringLiteral("NAO_VALIDAR"))->SetAsString(QStringLiteral("S"));
    TPZ_Interface::SetFocus(Controle(QStringLiteral("DBCmbBox_FisicaJuridica")));
}

void TfCad_ClienteSemValidacao::Btn_GravarClick()
{
    FCadastro->Campo(QStringLiteral("NAO_VALIDAR"))->SetAsString(QStringLiteral("S"));
    SetModalResult(mrOk);
}

// Relies on FormShow having run. The values are kept as Variant, so a field that was null goes
// back to null and not to empty text.
void TfCad_ClienteSemValidacao::Btn_CancelarClick()
{
    const auto P = [this](const char *c, const Variant &v) { FCadastro->Campo(QLatin1String(c))->SetAsVariant(v); };
    P("NAO_VALIDAR", FValidar);
    P("FISICA_JURIDICA", FPessoa);
    P("CNPJ_CPF", FCnpj);
    P("INSCRICAO_RG", FIe);
    P("CONTRIBUINTE_ICMS", FContribuinte);
    SetModalResult(mrCancel);
}

// A null party counts as dsInactive and is turned away like one in browse. The form has no owner,
// so the unique_ptr frees it. The modal result is not read, because either button has already left
// the fields as they should be.
void TCad_ClienteSemValidacao::Executar(TCad_Cadastro *pCadastro)
{
    const TDataSetState s = pCadastro ? pCadastro->DtSet()->State() : dsInactive;
    if (s != dsInsert && s != dsEdit)
        return;
    std::unique_ptr<TfCad_ClienteSemValidacao> f(TComponent::Create<TfCad_ClienteSemValidacao>(nullptr, pCadastro));
    f->ShowModal();
}
