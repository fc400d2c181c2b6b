/*
 * Shows a modal form that asks for the data a party still lacks and saves it. The constructor does
 * nearly all the work: it builds the controls from the table, loads the party and its billing
 * address, puts them in edit and paints red the controls that match the errors received. From then
 * on Gravar writes and closes, or Cancelar asks and discards. RegistrarCompletarCadastro installs
 * the form behind TCad_CadastroAlterar::Completar, so code without a screen can call for it.
 */
#include "pessoas/forms/TfCad_CadastroAlterar.h"
#include "pessoas/forms/TfCns_CEP.h"

#include <QVBoxLayout>

#include "ComCtrls.h"
#include "RzCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "pessoas/forms/uT_ItensPessoas.h"

namespace {

using namespace ItensPessoas;

// One constant for the page and for the controls placed on it, which must carry the same name.
constexpr const char *kFaturamento = "TabSht_Faturamento";

// ControleDoErro and the constructor look these controls up by Nome, and the names differ in
// places from those of the party screen: the state is DBCmb_UF here and DBCmbBox_UF there. The
// Tecla values of the two buttons work through keyPressEvent.
constexpr TControleTela kControles[] = {
    {.Nome = "Lbl_Titulo", .Caption = "CADASTRO INCOMPLETO - PREENCHA OS DADOS ABAIXO", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBLbl_ID", .Caption = "Código ", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBLbl_Data", .Caption = "Data de Cadastro", .Campo = "DATA_CADASTRO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 19, .MesmaLinha = true},
    {.Nome = "DBCmbBox_FisicaJuridica", .Caption = "Tipo (Física/Jurídica) ", .Campo = "FISICA_JURIDICA",
     .Tipo = TTipoControle::Combo, .Itens = Pessoa},
    {.Nome = "DBCmbBox_Status", .Caption = "Status do Cliente", .Campo = "STATUS", .Tipo = TTipoControle::Combo,
     .MesmaLinha = true, .Itens = Status},
    {.Nome = "DBEd_CnpjCpf", .Caption = "C.N.P.J. / C.P.F.", .Campo = "CNPJ_CPF", .Tamanho = 18},
    {.Nome = "DBEd_InscRG", .Caption = "I.E. / R.G.", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Caixa = ecUpperCase,
     .MesmaLinha = true},
    {.Nome = "DBEd_Razao", .Caption = "Razão Social ", .Campo = "RAZAO_SOCIAL", .Tamanho = 100, .Caixa = ecUpperCase},
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "FANTASIA", .Tamanho = 100, .Caixa = ecUpperCase},
    {.Nome = "DBEd_Email", .Caption = "E-mail", .Campo = "E_MAIL", .Tamanho = 100, .Caixa = ecLowerCase},
    {.Nome = "DBCmbBox_ContribuinteICMS", .Caption = "Contribuinte ICMS:", .Campo = "CONTRIBUINTE_ICMS",
     .Tipo = TTipoControle::Combo, .Itens = Contribuinte},
    {.Nome = "DBCmbBox_RegimeApuracao", .Caption = "Regime Tributário", .Campo = "REGIME_APURACAO_ICMS",
     .Tipo = TTipoControle::Combo, .MesmaLinha = true, .Itens = Regime},
    {.Nome = kFaturamento, .Caption = "Faturamento", .Tipo = TTipoControle::Pagina},
    {.Nome = "DBEd_CEP", .Caption = "CEP", .Campo = "CEP", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Fonte = "FCad_EndFaturamento", .Pagina = kFaturamento, .Pesquisa = "CEP"},
    {.Nome = "DBEd_Logradouro", .Caption = "Endereço ", .Campo = "LOGRADOURO", .Tamanho = 100, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kFaturamento},
    {.Nome = "DBEd_Numero", .Caption = "Número ", .Campo = "NUMERO", .Tipo = TTipoControle::Numero, .Tamanho = 9,
     .Fonte = "FCad_EndFaturamento", .Pagina = kFaturamento},
    {.Nome = "DBEd_Complemento", .Caption = "Complemento", .Campo = "COMPLEMENTO", .Tamanho = 60, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kFaturamento, .MesmaLinha = true},
    {.Nome = "DBEd_Bairro", .Caption = "Bairro", .Campo = "BAIRRO", .Tamanho = 60, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kFaturamento},
    {.Nome = "DBCmb_UF", .Caption = "UF", .Campo = "UF", .Tipo = TTipoControle::Combo, .Fonte = "FCad_EndFaturamento",
     .Pagina = kFaturamento, .MesmaLinha = true, .Itens = UFs},
    {.Nome = "DBBtnEd_Cidade", .Caption = "Cidade", .Campo = "LKP_MUNICIPIO_CODIGO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 7, .Fonte = "FCad_EndFaturamento", .Pagina = kFaturamento, .Pesquisa = "Municipios",
     .NomeTexto = "DBLbl_Cidade", .CampoTexto = "LKP_MUNICIPIO"},
    {.Nome = "DBBtnEd_Pais", .Caption = "País ", .Campo = "LKP_PAIS_CODIGO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 5, .Fonte = "FCad_EndFaturamento", .Pagina = kFaturamento, .Pesquisa = "Paises",
     .NomeTexto = "DBLbl_Pais", .CampoTexto = "LKP_PAIS"},
    {.Nome = "DBEd_Fone", .Caption = "Fone", .Campo = "FONE", .Tamanho = 15, .Fonte = "FCad_EndFaturamento",
     .Pagina = kFaturamento},
    {.Nome = "DBEd_Celular", .Caption = "Celular", .Campo = "CELULAR", .Tamanho = 15, .Fonte = "FCad_EndFaturamento",
     .Pagina = kFaturamento, .MesmaLinha = true},
    {.Nome = "DBEd_Contato", .Caption = "Contato", .Campo = "CONTATO", .Tamanho = 60, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kFaturamento},
    {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F9},
};

}  // namespace

// Turns one error into the Nome of the control to highlight. The constructor tests 12 bits, from 1
// << 0 to 1 << 11, as many as the cases here; bit 3, for instance, is the value 8. A new error
// needs its case, a control in the table and a larger limit in that loop.
const char *TfCad_CadastroAlterar::ControleDoErro(TCadastroErro pErro)
{
    switch (pErro) {
    case ceCNPJ: return "DBEd_CnpjCpf";
    case ceInscricaoEstadual: return "DBEd_InscRG";
    case ceRazaoSocial: return "DBEd_Razao";
    case ceEndereco: return "DBEd_Logradouro";
    case ceBairro: return "DBEd_Bairro";
    case ceCidade: return "DBBtnEd_Cidade";
    case ceUF: return "DBCmb_UF";
    case ceStatus: return "DBCmbBox_Status";
    case cePais: return "DBBtnEd_Pais";
    case ceEmail: return "DBEd_Email";
    case ceNumero: return "DBEd_Numero";
    case ceRegimeApuracao: return "DBCmbBox_RegimeApuracao";
    }
    return "";
}

// FCad_Cadastro owns the address, so the class has to declare it first: members are initialised in
// declaration order, whatever the order written here.
TfCad_CadastroAlterar::TfCad_CadastroAlterar(TComponent *AOwner, qint32 pCadastroID, TCadastroErros pErros)
    : TModal(AOwner),
      FCad_Cadastro(TBase::Create<TCad_Cadastro>(this)),
      FCad_EndFaturamento(TBase::Create<TCad_CadastroEnderecoFaturamento>(FCad_Cadastro)),
      FCadastroErros(pErros),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fCad_CadastroAlterar"));
    SetCaption(QStringLiteral("Alteração de Cadastro"));
    FCad_Cadastro->SetServeTela(true);
    auto *lLayout = new QVBoxLayout(this);
    auto *lPaginas = new TPageControl(this);
    lPaginas->SetName(QStringLiteral("PgCtrl_Endereco"));
    lLayout->addWidget(lPaginas, 1);
    // Registered without a name, for the rows that give no Fonte. Both sources are registered
    // before Montar, which needs them to bind the controls it creates.
    FConstrutor->Fonte(QString(), FCad_Cadastro);
    TCns_CepLogradouro::DeclararEm(FCad_EndFaturamento);
    FConstrutor->Fonte(QStringLiteral("FCad_EndFaturamento"), FCad_EndFaturamento);
    FConstrutor->Conteiner(QStringLiteral("Dados"), this, lLayout, 0, TPapelConteiner::Edicao, true);
    FConstrutor->Paginas(lPaginas);
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    // The party is loaded once the controls exist, and its children come along, which is why the
    // address can be tested for emptiness just below.
    FCad_Cadastro->LoadFromDBChildrens({Variant(pCadastroID)});
    FCad_Cadastro->Editar();
    // A party without a billing address gets a new record, otherwise the address fields would have
    // nothing to write to.
    if (FCad_EndFaturamento->DtSet()->IsEmpty())
        FCad_EndFaturamento->Incluir();
    FConstrutor->Habilitar(true);
    // What the document lacks, in red.
    for (int b = 0; b < 12; ++b)
        if (FCadastroErros.testFlag(TCadastroErro(1 << b)))
            if (QWidget *w = FConstrutor->Controle(QString::fromLatin1(ControleDoErro(TCadastroErro(1 << b)))))
                w->setStyleSheet(QStringLiteral("background-color: #ff9a9a;"));
    // The casts give null when the table has no such button, and the handler is then not attached.
    if (auto *g = dynamic_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Gravar"))))
        g->OnClick = [this](QObject *) { Gravar(); };
    if (auto *c = dynamic_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Cancelar"))))
        c->OnClick = [this](QObject *) { Cancelar(); };
    // There is no edit-mode test as on the party screen: here the record is put in edit and the
    // address is present before the operator can reach the field.
    if (auto *e = dynamic_cast<TCustomLineEdit *>(FConstrutor->Controle(QStringLiteral("DBEd_CEP"))))
        e->OnExit = [this](QObject *) { FCad_EndFaturamento->ColocaCep(); };
    TPZ_Interface::SetFocus(FConstrutor->Controle(QStringLiteral("DBCmbBox_FisicaJuridica")));
}

TfCad_CadastroAlterar::~TfCad_CadastroAlterar()
{
    // Runs before the base destructor takes down the child widgets, so the builder goes while its
    // controls still exist.
    delete FConstrutor;
}

// The builder gets the key first, which is how F10 and F9 reach their buttons. A key it uses is
// accepted and stops here; the others follow the normal path of the modal form.
void TfCad_CadastroAlterar::keyPressEvent(QKeyEvent *AEvento)
{
    if (FConstrutor->Tecla(AEvento->key(), AEvento->modifiers())) {
        AEvento->accept();
        return;
    }
    TModal::keyPressEvent(AEvento);
}

// Posts the record, which applies its rules, and then sends it to the database. An exception in
// either step skips the rest, so the form stays open with its red marks and the typed data.
void TfCad_CadastroAlterar::Gravar()
{
    FCad_Cadastro->Gravar();
    FCad_Cadastro->SendToDB();
    // Removes the style sheet of all child widgets, not just those the constructor painted, so a
    // style set on a child elsewhere would be lost too.
    for (QWidget *w : findChildren<QWidget *>())
        w->setStyleSheet(QString());
    SetModalResult(mrOk);
}

// Answering no returns to the form with nothing changed.
void TfCad_CadastroAlterar::Cancelar()
{
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja realmente cancelar as alterações nesse registro?")))
        return;
    FCad_Cadastro->Cancelar();
    // The result is mrOk here as in Gravar, so it only closes the form; a caller cannot tell from
    // it whether the data was saved.
    SetModalResult(mrOk);
}

// Completar() gives access to a stored callback, and assigning it here keeps the data class free
// of any dependency on this form. It has to run at start-up, before the first request to complete
// a party.
void RegistrarCompletarCadastro()
{
    TCad_CadastroAlterar::Completar() = [](qint32 pCadastroID, TCadastroErros pErros) {
        // The form lives on the stack: ShowModal blocks until the operator finishes, and the form
        // with its records is destroyed on return.
        TfCad_CadastroAlterar d(nullptr, pCadastroID, pErros);
        d.ShowModal();
    };
}
