/*
 * Builds the user screen from constant tables of controls and columns, then adds the rules that
 * tables cannot express: who may do what, when the password boxes open and how a clear access code
 * survives a save. A code travels from the record's field to FCodigoPendente just before the save,
 * then to FCodigosDaSessao under the user's ID after it, and the badge button reads it from there.
 * Renewing all the badges writes to the same map directly. The search handlers set the key words
 * on FConsulta before they hand over to the base class.
 */
#include "login/forms/TfCad_Usuario.h"

#include <QComboBox>
#include <QLineEdit>

#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "TDadosGerais.h"
#include "config/TSysCfgGlobals.h"
#include "bPZ_Mensagem.h"
#include "login/TCad_UsuarioPerfil.h"
#include "login/uTDMRel_UsuarioCartaoCodigo.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfg.h"
#include "login/uTOtr_UsuarioCracha.h"
#include "login/uT_PesquisasLogin.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"
#include "enums/TUsuarioTipo.h"

namespace {

// Each item pairs the stored value, as text, with the label that TCad_Usuario gives the same
// number, so the combo and the class cannot disagree. The data object passed in is not needed.
TItensTela Tipos(TBaseSistema *)
{
    return {{QStringLiteral("0"), TCad_Usuario::TextoTipo(0)}, {QStringLiteral("1"), TCad_Usuario::TextoTipo(1)}};
}

TItensTela Status(TBaseSistema *)
{
    return {{QStringLiteral("0"), TCad_Usuario::TextoStatus(0)}, {QStringLiteral("1"), TCad_Usuario::TextoStatus(1)}};
}

// Coded by the search's status: 0 active, 1 inactive, anything else both.
constexpr TCodigoTexto<int> kStatusPesquisa[] = {{"0", 0, "Ativo"}, {"1", 1, "Inativo"}, {"2", 2, "Todos"}};

// The constructor and the handlers find these controls by the text in .Nome, so a renamed entry
// must be renamed there too. Some callers test the result for null, but others, such as
// LimparPesquisa and the button set-up, use it directly and rely on the name being present.
constexpr TControleTela kControles[] = {
    // The search page: the advanced box and the key words, one open at a time.
    {.Nome = "GroupBox_PesquisaAvancada", .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel,
     .Pagina = "TabSht_Consulta", .Aberto = true, .Avancada = true},
    {.Nome = "Ed_Codigo", .Caption = "Código", .Tipo = TTipoControle::Numero, .Tamanho = 9,
     .Pagina = "GroupBox_PesquisaAvancada", .Filtro = "ID"},
    {.Nome = "Ed_Nome", .Caption = "Nome", .Tamanho = 50, .Caixa = ecUpperCase, .Pagina = "GroupBox_PesquisaAvancada",
     .MesmaLinha = true, .Filtro = "NOME"},
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = TTipoControle::Combo, .Pagina = "GroupBox_PesquisaAvancada",
     .MesmaLinha = true, .Itens = ItensDaTabela<kStatusPesquisa>, .Filtro = "STATUS"},
    {.Nome = "GrpBoxDin_PesquisaSimples", .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel,
     .Pagina = "TabSht_Consulta"},
    // Browsing commands, beside the record buttons.
    {.Nome = "Btn_GerarCracha", .Caption = "Gerar Crachá", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Resetar", .Caption = "Resetar Senha", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_RegerarTodos", .Caption = "Reg. todos Crachás", .Tipo = TTipoControle::Botao},
    // The user.
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME", .Tamanho = 50, .Caixa = ecUpperCase},
    {.Nome = "Ed_Senha", .Caption = "Senha", .Tipo = TTipoControle::Senha, .Tamanho = 30, .Caixa = ecUpperCase},
    {.Nome = "Ed_Confirmacao", .Caption = "Confirmação", .Tipo = TTipoControle::Senha, .Tamanho = 30,
     .Caixa = ecUpperCase, .MesmaLinha = true},
    {.Nome = "DBCmbBox_Tipo", .Caption = "Tipo", .Campo = "TIPO", .Tipo = TTipoControle::Combo, .Itens = Tipos},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo,
     .MesmaLinha = true, .Itens = Status},
    {.Nome = "DBEd_CodigoValidacao", .Caption = "Código Usuário", .Campo = "CODIGO_VALIDACAO", .Tamanho = 50,
     .Caixa = ecUpperCase},
    {.Nome = "Btn_GerarCodigo", .Caption = "Gerar Código", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Principal",
     .MesmaLinha = true},
    {.Nome = "DBBtnEd_Funcionario", .Caption = "Funcionário", .Campo = "FK_FUNCIONARIO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 9, .Pesquisa = "Funcionario", .NomeTexto = "DBLbl_Funcionario", .CampoTexto = "LKP_FUNCIONARIO"},
    {.Nome = "DBBtnEd_Perfil", .Caption = "Perfil", .Campo = "FK_USUARIO_PERFIL", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 9, .Pesquisa = "PerfilUsuario", .NomeTexto = "DBLbl_Perfil", .CampoTexto = "LKP_PERFIL"},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "NOME", .Titulo = "Nome", .Largura = 300},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 80},
};

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid for every instance of the screen. The two questions are shared templates whose %s is
// replaced here, for example by "do Usuario" in the cancel question.
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Usuário"),
        .NomeForm = QStringLiteral("fCad_Usuario"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"), QStringLiteral("do Usuario")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"), QStringLiteral("o Usuario")),
        .MensagemEmEdicao = QStringLiteral("Não é possivel abrir este usuário,\rpois já existe um cadastro de usuário "
                                           "sendo incluido ou editado"),
        .MostrarGravado = true,
        .Base = {.Consulta = {.Nome = "ED_Consulta", .Pagina = "GrpBoxDin_PesquisaSimples"},
                 .Pesquisar = {.Pagina = "GroupBox_PesquisaAvancada"},
                 .LimparPesquisa = {.Pagina = "GroupBox_PesquisaAvancada"}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

// The look-ups are declared before Vincular and the controls are fetched after it; keep that order
// when adding either.
TfCad_Usuario::TfCad_Usuario(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Usuario::ID, .PorTexto = &TCns_Usuario::Nome})
{
    // The employee look-up is bound to the default company unless the installation works with several.
    FCadastro->Pesquisas().Declarar(QStringLiteral("Funcionario"), [] {
        // Runs each time the look-up opens, so a changed configuration counts at once. With
        // default company 3 and MultiEmpresa off, the filter is " cad.fk_empresa = 3". It stays
        // empty, and employees are not narrowed by company, when there is no configuration, when
        // MultiEmpresa is on or when the company is 0.
        QString lWhere;
        TSysCfg *c = GSysCfg();
        const qint32 lEmpresa = c ? c->Geral()->CfgDefault()->EmpresaId : 0;
        if (c && !c->Geral()->MultiEmpresa && lEmpresa != 0)
            lWhere = QStringLiteral(" cad.fk_empresa = %1").arg(lEmpresa);
        return Variant(TPesquisasLogin::Abrir(TPesquisasLogin::Funcionario(), lWhere));
    });
    FCadastro->Pesquisas().Declarar(QStringLiteral("PerfilUsuario"), [] {
        return Variant(TPesquisasLogin::Abrir(TPesquisasLogin::PerfilUsuario()));
    });
    Vincular();
    Ed_Senha = Controle<TEdit>(QStringLiteral("Ed_Senha"));
    Ed_Confirmacao = Controle<TEdit>(QStringLiteral("Ed_Confirmacao"));
    Ed_Consulta->setToolTip(QStringLiteral("Para melhor precisão da pesquisa, separe as palavras-chaves por vírgulas"));
    // The field holds the access code in clear, so it is masked like a password.
    if (auto *c = Controle<QLineEdit>(QStringLiteral("DBEd_CodigoValidacao")))
        c->setEchoMode(QLineEdit::Password);
    Botao(QStringLiteral("Btn_GerarCodigo"))->OnClick = [this](QObject *) { Btn_GerarCodigoClick(); };
    Botao(QStringLiteral("Btn_GerarCracha"))->OnClick = [this](QObject *) { Btn_GerarCrachaClick(); };
    Botao(QStringLiteral("Btn_Resetar"))->OnClick = [this](QObject *) { Btn_ResetarClick(); };
    Botao(QStringLiteral("Btn_RegerarTodos"))->OnClick = [this](QObject *) { Btn_RegerarTodosClick(); };
    // Renewing every badge is an administrator's task.
    Botao(QStringLiteral("Btn_RegerarTodos"))->setVisible(DadosGerais->UsuarioAtual()->Tipo == UsTp_Administrador);
    // Qt emits activated only when the user picks an item, not when code changes the index. That
    // is why HabilitaForm calls DBCmbBox_TipoChange itself when a record opens for editing.
    if (auto *t = Controle<QComboBox>(QStringLiteral("DBCmbBox_Tipo")))
        connect(t, &QComboBox::activated, this, [this] { DBCmbBox_TipoChange(); });
    if (auto *s = Controle<QComboBox>(QStringLiteral("CmbBox_Status")))
        s->setCurrentIndex(0);
    // Leaving the confirmation with another text warns at once.
    connect(Ed_Confirmacao, &QLineEdit::editingFinished, this, [this] {
        // An empty confirmation is passed over, so tabbing through the box does not warn. This
        // only warns; the refusal comes from AntesDeGravar when the record is saved.
        if (ModoEdicao() && !Ed_Confirmacao->Text().isEmpty() && Ed_Confirmacao->Text() != Ed_Senha->Text()) {
            TPZ_Mensagem::Aviso(QStringLiteral("A Senha de Confimação é diferente da Senha"));
            Ed_Senha->setFocus();
        }
    });
}

// The base class switches the form first and this screen's exceptions follow, so that they have
// the last word. Both password boxes are emptied at every switch, which keeps one user's text from
// reaching the next record.
void TfCad_Usuario::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    // Only a new user gets a password here. For an existing one the boxes stay disabled, and the
    // password changes through "Resetar Senha". The state is read only when pEdicao is true.
    const bool lNovo = pEdicao && FCadastro->DtSet()->State() == dsInsert;
    for (TEdit *e : {Ed_Senha, Ed_Confirmacao}) {
        if (!e)
            continue;
        e->clear();
        e->setEnabled(lNovo);
    }
    if (auto *s = Controle<QComboBox>(QStringLiteral("CmbBox_Status")))
        s->setCurrentIndex(0);
    if (!pEdicao) {
        if (auto *e = Controle<QLineEdit>(QStringLiteral("Ed_Nome")))
            e->clear();
        if (auto *e = Controle<QLineEdit>(QStringLiteral("Ed_Codigo")))
            e->clear();
    } else {
        // Must follow the base call: an administrator's record would otherwise open without the
        // type rule applied to the profile edit.
        DBCmbBox_TipoChange();
    }
}

void TfCad_Usuario::DBCmbBox_TipoChange()
{
    auto *lPerfil = Controle<QWidget>(QStringLiteral("DBBtnEd_Perfil"));
    // Type 0 is the ordinary user, the one kind that may have a profile. The value comes from the
    // field, not from the combo's index.
    const bool lUsuario = FCadastro->Campo(QStringLiteral("TIPO"))->AsInteger() == 0;
    if (lPerfil)
        lPerfil->setEnabled(ModoEdicao() && lUsuario);
    // An administrator passes every check: a profile would say otherwise.
    if (!lUsuario && ModoEdicao() && !FCadastro->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->IsNull())
        FCadastro->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->Clear();
}

// Either box searches with both: the advanced box's filters and the key words, by commas and blanks.
void TfCad_Usuario::PesquisaSimples()
{
    PesquisaAvancada();
}

// The key words must be in FConsulta before the base search starts, or that search would use the
// previous ones. An empty box gives no words to add, and the filters of the advanced box then
// decide alone.
void TfCad_Usuario::PesquisaAvancada()
{
    FConsulta->ChaveConsulta = TCns_UsuarioPerfil::Termos(Ed_Consulta->Text());
    TfCad_CadastroPadrao::PesquisaAvancada();
}

void TfCad_Usuario::LimparPesquisa()
{
    Controle<QLineEdit>(QStringLiteral("Ed_Codigo"))->clear();
    Controle<QLineEdit>(QStringLiteral("Ed_Nome"))->clear();
    Controle<QComboBox>(QStringLiteral("CmbBox_Status"))->setCurrentIndex(0);
    FConsulta->ChaveConsulta.clear();
    TfCad_CadastroPadrao::LimparPesquisa();
    TPZ_Interface::SetFocus(Controle<QWidget>(QStringLiteral("Ed_Codigo")));
}

void TfCad_Usuario::Excluir()
{
    // A validation error already carries words for the operator and passes unchanged. Any other
    // failure is replaced by one general message, after the pending deletion has been undone.
    try {
        TfCad_CadastroPadrao::Excluir();
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (...) {
        // A row marked for deletion need not be in an edit state, so both conditions are tested.
        // Without the cancel, the refused deletion would stay pending on the record.
        if (EmEdicao() || FCadastro->DtSet()->RegStatus() == RegSt_Deleting)
            FCadastro->Cancelar();
        throw TExceptionValidacao(QStringLiteral("Não foi possivel excluir o Usuario"));
    }
}

// Any exception thrown here stops the save, so each check comes before the value it protects is
// used. The password is examined on insert alone; the name is checked for edits too.
void TfCad_Usuario::AntesDeGravar()
{
    if (FCadastro->DtSet()->State() == dsInsert) {
        if (Ed_Confirmacao->Text() != Ed_Senha->Text())
            throw TExceptionValidacao(QStringLiteral("A Senha e a Confimação devem ser iguais!"));
        try {
            TSenhaUsuario::ValidarNova(Ed_Senha->Text(), Ed_Confirmacao->Text(),
                                       QStringLiteral("A Senha e a Confimação devem ser iguais!"));
        } catch (...) {
            // A refused password sends the operator back to its box, and the original exception
            // goes on with its own text.
            Ed_Senha->setFocus();
            throw;
        }
        // Reached only when both password checks have passed. The clear text goes into NEW_SENHA,
        // and only for a new user, so editing an existing one leaves the password alone.
        FCadastro->Campo(QStringLiteral("NEW_SENHA"))->SetText(Ed_Senha->Text());
    }
    // Trimmed first, so a name made only of blanks is refused like an empty one.
    if (FCadastro->Campo(QStringLiteral("NOME"))->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Nome de usuário não pode estar em branco!"));
    // The clear code leaves the row as it is saved: the screen keeps it for the badge.
    FCodigoPendente = FCadastro->Campo(QStringLiteral("CODIGO_VALIDACAO"))->AsString();
}

void TfCad_Usuario::DepoisDeGravar()
{
    // If the code field was empty at the save, an earlier entry for this user stays in the map. If
    // it held a code, insert replaces the entry, so user 7 saved with a second code prints only
    // the second.
    if (!FCodigoPendente.isEmpty())
        FCodigosDaSessao.insert(FCadastro->Campo(QStringLiteral("ID"))->AsInteger(), FCodigoPendente);
    FCodigoPendente.clear();
}

// Outside edit or insert the click does nothing. The new code sits in the field like a typed one
// and cannot be printed until the record has been saved.
void TfCad_Usuario::Btn_GerarCodigoClick()
{
    if (!EmEdicao())
        return;
    FCadastro->Campo(QStringLiteral("CODIGO_VALIDACAO"))->SetAsString(TOtr_UsuarioCracha::NovoCodigo());
}

void TfCad_Usuario::Btn_GerarCrachaClick()
{
    if (!ConsultaTemRegistro())
        throw TExceptionValidacao(QStringLiteral("Selecione um usuário!"));
    const qint32 lId = IdDaConsulta();
    // An ID without an entry yields an empty string, so a user whose code was not made in this
    // session gets the same message as one with a blank code.
    const QString lCodigo = FCodigosDaSessao.value(lId);
    if (lCodigo.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Digite um código de Usuário!"));
    auto *m = new TDMRel_UsuarioCartaoCodigo();
    m->SetUsuario(lId);
    m->SetCodigoValidacao(lCodigo);
    // Without a viewer nothing would take the module over, so it is deleted here before the
    // exception leaves.
    if (!TDMRel_UsuarioCartaoCodigo::Visualizador()) {
        delete m;
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A visualização de relatórios não está disponível."));
    }
    m->Gerar();
}

void TfCad_Usuario::Btn_ResetarClick()
{
    if (!ConsultaTemRegistro())
        return;
    if (DadosGerais->UsuarioAtual()->Tipo != UsTp_Administrador)
        throw TExceptionValidacao(QStringLiteral("Acesso restrito !"));
    // ResetarSenha works on the loaded record, not on the list, so the selected user has to be
    // loaded first.
    CarregarRegistro(IdDaConsulta());
    const QString lSenha = TOtr_UsuarioCracha::ResetarSenha(FCadastro);
    TPZ_Mensagem::Aviso(QStringLiteral("A senha foi resetada para ") + lSenha + QStringLiteral(" !"));
}

// The checks run from the cheapest to the final one: the right, the operator's consent, then the
// viewer. Each can still end the action with every old code valid.
void TfCad_Usuario::Btn_RegerarTodosClick()
{
    if (DadosGerais->UsuarioAtual()->Tipo != UsTp_Administrador)
        throw TExceptionValidacao(QStringLiteral("Acesso restrito !"));
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Serão gerados novos códigos de validação para todos os usuários.\rApós "
                                                  "este procedimento, os códigos antigos não poderão mais ser utilizados."
                                                  "\r\rDeseja realmente regerar todos os crachás?"),
                                   false))
        return;
    if (!TDMRel_UsuarioCartaoCodigo::Visualizador())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A visualização de relatórios não está disponível."));
    // Closes and shows the list again after success and after failure alike, so it does not keep
    // rows read before the run.
    const auto lVoltar = [this] {
        FConsulta->Fechar();
        MostrarConsulta();
    };
    try {
        // The new codes go both to the module, for printing, and to the session map, for single
        // badges later. Confirmar stays last: if producing the sheet throws, it is not reached.
        TOtr_RegerarCrachas lRegerar;
        auto *m = new TDMRel_UsuarioCartaoCodigo();
        for (const auto &[lId, lCodigo] : lRegerar.Regerar()) {
            m->CodigosValidacao()[lId] = lCodigo;
            FCodigosDaSessao.insert(lId, lCodigo);
        }
        // The viewer owns the module from here; the codes count once the sheet exists.
        m->GerarTodos();
        lRegerar.Confirmar();
    } catch (...) {
        // No code from a failed run may remain printable. The loop empties the whole map, so codes
        // filed by earlier saves go as well, and those users need a new code before a single
        // badge.
        for (auto it = FCodigosDaSessao.begin(); it != FCodigosDaSessao.end();)
            it = FCodigosDaSessao.erase(it);
        lVoltar();
        throw;
    }
    lVoltar();
}
