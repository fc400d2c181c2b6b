#include "mensagens/forms/TfCad_Email.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_Consulta.h"
#include "bPZ_Mensagem.h"
#include "mensagens/uT_EMailContas.h"
#include "mensagens/uTOtr_EmailApiBase.h"
#include "uT_TipoComumException.h"

namespace {

TItensTela Prioridades(TBaseSistema *)
{
    return ItensDeTextos(TCad_Email::TextosPrioridade());
}
TItensTela Formatos(TBaseSistema *)
{
    return ItensDeTextos(TCad_Email::TextosFormato());
}
TItensTela Autenticacoes(TBaseSistema *)
{
    return ItensDeTextos(TCad_Email::TextosAutenticacao());
}
TItensTela Provedores(TBaseSistema *)
{
    return ItensDeTextos(TCad_Email::TextosProvedor());
}

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME", .Tamanho = 60, .Caixa = ecUpperCase},
    {.Nome = "DBEd_Assunto", .Caption = "Assunto", .Campo = "ASSUNTO", .Tamanho = 60},
    {.Nome = "DBEd_Email", .Caption = "E-Mail", .Campo = "EMAIL", .Tamanho = 60, .Caixa = ecLowerCase},
    {.Nome = "DBCmbBox_Prioridade", .Caption = "Prioridade", .Campo = "PRIORIDADE", .Tipo = TTipoControle::Combo,
     .Itens = Prioridades},
    {.Nome = "DBCmbBox_Formato", .Caption = "Formato", .Campo = "FORMATO", .Tipo = TTipoControle::Combo,
     .MesmaLinha = true, .Itens = Formatos},
    {.Nome = "DBBtnEd_Repositorio", .Caption = "Repositório", .Campo = "REPOSITORIO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 60, .Pesquisa = "Repositorio"},
    {.Nome = "dbbtned_Usuario", .Caption = "Usuário", .Campo = "FK_SYS_USUARIO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 6, .Pesquisa = "Usuario", .NomeTexto = "DBLbl_Usuario", .CampoTexto = "LKP_USUARIO"},
    {.Nome = "DBMem_Assinatura", .Caption = "Assinatura", .Campo = "ASSINATURA", .Tipo = TTipoControle::Memo,
     .Tamanho = 60},
    {.Nome = "DBCmbBox_TipoAutentic", .Caption = "Tipo Autenticação", .Campo = "TIPO_AUTENTICACAO",
     .Tipo = TTipoControle::Combo, .Itens = Autenticacoes},
    {.Nome = "DBChkBox_CopiaEmpresa", .Caption = "Enviar cópia no e-mail da empresa", .Campo = "COPIA_EMPRESA",
     .Tipo = TTipoControle::Check, .MesmaLinha = true},
    // One of two pages, chosen by the authentication type (their tabs are hidden).
    {.Nome = "TbSht_Legado", .Caption = "Legado", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal"},
    {.Nome = "DBEd_Usuario", .Caption = "Usuário", .Campo = "USUARIO", .Tamanho = 40, .Caixa = ecLowerCase,
     .Pagina = "TbSht_Legado"},
    {.Nome = "DBEd_Senha", .Caption = "Senha", .Tipo = TTipoControle::Senha, .Tamanho = 20, .Pagina = "TbSht_Legado",
     .MesmaLinha = true},
    {.Nome = "DBED_Provedor", .Caption = "SMTP Provedor", .Campo = "PROVEDOR", .Tamanho = 40, .Caixa = ecLowerCase,
     .Pagina = "TbSht_Legado"},
    {.Nome = "DBEd_Porta", .Caption = "Porta", .Campo = "PORTA", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Pagina = "TbSht_Legado", .MesmaLinha = true},
    {.Nome = "DBChkBox_Autenticacao", .Caption = "O servidor requer autenticação", .Campo = "COM_AUTENTICACAO",
     .Tipo = TTipoControle::Check, .Pagina = "TbSht_Legado"},
    {.Nome = "Btn_TestarConexao", .Caption = "Testar Conexão", .Tipo = TTipoControle::Botao, .Pagina = "TbSht_Legado"},
    {.Nome = "Btn_TestarConexaoPadrao", .Caption = "Testar Conexão Padrão", .Tipo = TTipoControle::Botao,
     .Pagina = "TbSht_Legado", .MesmaLinha = true},
    {.Nome = "TbSht_Oauth", .Caption = "OAuth 2.0", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal"},
    {.Nome = "DbCmbBox_Provedor", .Caption = "Provedor", .Campo = "TIPO_OAUTH", .Tipo = TTipoControle::Combo,
     .Pagina = "TbSht_Oauth", .Itens = Provedores},
    {.Nome = "Pnl_Autenticado", .Tipo = TTipoControle::Grupo, .Pagina = "TbSht_Oauth"},
    {.Nome = "Lbl_Autenticado", .Caption = "✔ Conta autenticada com sucesso!", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pnl_Autenticado"},
    {.Nome = "Btn_Sair", .Caption = "Sair", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Autenticado"},
    {.Nome = "Btn_TrocarConta", .Caption = "Trocar Conta", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Autenticado",
     .MesmaLinha = true},
    {.Nome = "Btn_EmailTeste", .Caption = "E-mail Teste", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Autenticado",
     .MesmaLinha = true},
    {.Nome = "Pnl_NaoAutenticado", .Tipo = TTipoControle::Grupo, .Pagina = "TbSht_Oauth"},
    {.Nome = "Lbl_NaoAutenticado", .Caption = "✖ Não autenticado", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pnl_NaoAutenticado"},
    {.Nome = "Btn_Autenticar", .Caption = "Autenticar", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_NaoAutenticado"},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "NOME", .Titulo = "Nome", .Largura = 320},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = S("Configuração de E-Mails"),
        .NomeForm = S("fCad_Email"),
        .PerguntaCancelar = S("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        .PerguntaExcluir = S("Deseja excluir este e-mail?"),
        .MostrarGravado = true,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

const char *const kBotoesOAuth[] = {"Btn_Sair", "Btn_TrocarConta", "Btn_EmailTeste", "Btn_Autenticar"};

}  // namespace

TfCad_Email::TfCad_Email(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Email::FId, .PorTexto = &TCns_Email::FFiltroPadrao})
{
    FCadastro->Pesquisas().Declarar(S("Repositorio"), [this] {
        const QString d = QFileDialog::getExistingDirectory(this, S("Repositório"));
        return d.isEmpty() ? Variant() : Variant(d);
    });
    FCadastro->Pesquisas().Declarar(S("Usuario"),
                                    [] { return Variant(TPZ_Consulta::Usuario(S("status = 0"))); });
    Vincular();
    // The two authentication pages switch with the type, never by a tab.
    if (auto *p = findChild<QTabWidget *>(S("PgCtrl_TabSht_Principal")))
        if (auto *b = p->findChild<QTabBar *>())
            b->hide();
    Botao(S("Btn_TestarConexao"))->OnClick = [this](QObject *) { TestarConexao(); };
    Botao(S("Btn_TestarConexaoPadrao"))->OnClick = [this](QObject *) { TestarConexaoPadrao(); };
    Botao(S("Btn_Autenticar"))->OnClick = [this](QObject *) { Autenticar(); };
    Botao(S("Btn_Sair"))->OnClick = [this](QObject *) { Sair(); };
    Botao(S("Btn_TrocarConta"))->OnClick = [this](QObject *) { TrocarConta(); };
    Botao(S("Btn_EmailTeste"))->OnClick = [this](QObject *) { EmailTeste(); };
    connect(Controle<QComboBox>(S("DBCmbBox_TipoAutentic")), &QComboBox::currentIndexChanged, this,
            [this] { PaginaAutenticacao(); });
    connect(Controle<QComboBox>(S("DbCmbBox_Provedor")), &QComboBox::activated, this, [this] { ProvedorMudou(); });
    connect(Controle<QLineEdit>(S("DBEd_Email")), &QLineEdit::editingFinished, this, [this] {
        if (!EmEdicao() || !PaginaOAuth())
            return;
        const int p = TCad_Email::ProvedorDoEndereco(Controle<QLineEdit>(S("DBEd_Email"))->text());
        TField *f = FCadastro->Campo(S("TIPO_OAUTH"));
        if (p < 0 || (!f->IsNull() && f->AsInteger() == p))
            return;
        f->SetAsInteger(p);
        ProvedorMudou();
    });
    LimparPesquisa();
}

bool TfCad_Email::PaginaOAuth() const
{
    return Controle<QComboBox>(S("DBCmbBox_TipoAutentic"))->currentIndex() == TCad_Email::cOAuth;
}

void TfCad_Email::PaginaAutenticacao()
{
    auto *p = findChild<QTabWidget *>(S("PgCtrl_TabSht_Principal"));
    const bool lOAuth = PaginaOAuth();
    p->setCurrentWidget(Controle(lOAuth ? S("TbSht_Oauth") : S("TbSht_Legado")));
    Controle(S("DBEd_Email"))->setEnabled(!lOAuth && ModoEdicao());
    Paineis();
}

void TfCad_Email::Paineis()
{
    const bool lVinculada = FCadastro->Vinculada();
    Controle(S("Pnl_Autenticado"))->setVisible(lVinculada);
    Controle(S("Pnl_NaoAutenticado"))->setVisible(!lVinculada);
}

void TfCad_Email::CarregarRegistro(qint32 pID)
{
    TfCad_CadastroPadrao::CarregarRegistro(pID);
    PaginaAutenticacao();
}

void TfCad_Email::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    Controle<QLineEdit>(S("DBEd_Senha"))->clear();
    // The tests read the stored account: only out of edit.
    for (const char *n : {"Btn_TestarConexao", "Btn_TestarConexaoPadrao"})
        Botao(S(n))->setEnabled(!pEdicao);
    for (const char *n : kBotoesOAuth)
        Botao(S(n))->setEnabled(pEdicao);
    if (Vinculada())
        PaginaAutenticacao();
}

void TfCad_Email::AntesDeGravar()
{
    FCadastro->DefinirSenha(Controle<QLineEdit>(S("DBEd_Senha"))->text());
}

void TfCad_Email::DepoisDeGravar()
{
    TField *lProvedor = FCadastro->Campo(S("TIPO_OAUTH"));
    if (!PaginaOAuth() || FCadastro->Vinculada() || lProvedor->IsNull() || lProvedor->AsInteger() < 0)
        return;
    FCadastro->Editar();
    try {
        Autenticar();
    } catch (...) {
        FCadastro->Cancelar();
        throw;
    }
    FCadastro->Gravar();
    FCadastro->SendToDB();
    Paineis();
}

void TfCad_Email::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    if (TCad_Email::PadraoNFe(IdDaConsulta())) {
        MostrarPrincipal();
        TPortaMensagem::Avisar(S("Não foi possível excluir o E-mail, pois é padrão para envio de NFE"));
        return;
    }
    TfCad_CadastroPadrao::Excluir();
}

void TfCad_Email::TestarConexao()
{
    if (!FCadastro->DtSet()->Active() || FCadastro->DtSet()->IsEmpty()) {
        if (!ConsultaTemRegistro())
            return;
        CarregarRegistro(IdDaConsulta());
    }
    if (FCadastro->Campo(S("PORTA"))->IsNull())
        throw TExceptionValidacao(S("Por favor, preencha a Porta."));
    if (T_EMail::TestarConexao(T_EMailContas::GetConfig(FCadastro->Campo(S("ID"))->AsInteger())))
        TPZ_Mensagem::Aviso(S("Conexão realizada com sucesso!"));
}

void TfCad_Email::TestarConexaoPadrao()
{
    if (T_EMail::TestarConexao(T_EMailContas::GetConfigPadrao(S("Teste"))))
        TPZ_Mensagem::Aviso(S("Conexão realizada com sucesso!"));
}

void TfCad_Email::ProvedorMudou()
{
    if (!EmEdicao())
        return;
    FCadastro->DefinirTokens(QString(), QString());
    Paineis();
}

void TfCad_Email::Autenticar()
{
    TField *lProvedor = FCadastro->Campo(S("TIPO_OAUTH"));
    std::unique_ptr<TOtr_EmailApiBase> a =
        TOtr_EmailApiBase::getInstance(lProvedor->IsNull() ? -1 : lProvedor->AsInteger());
    a->ExibirProgress = true;
    QString lAccess, lRefresh;
    if (!a->Autenticar(lAccess, lRefresh))
        return;
    const QString lEmail = a->getEmail(lAccess, lRefresh);
    FCadastro->DefinirTokens(a->AccessToken(), a->RefreshToken());
    FCadastro->Campo(S("EMAIL"))->SetAsString(lEmail);
    Paineis();
    TPZ_Mensagem::Aviso(S("Conta vinculada com sucesso!"));
}

void TfCad_Email::Sair()
{
    FCadastro->DefinirTokens(QString(), QString());
    FCadastro->Campo(S("EMAIL"))->Clear();
    Paineis();
    TPZ_Mensagem::Aviso(S("Conta desvinculada com sucesso!"));
}

void TfCad_Email::TrocarConta()
{
    FCadastro->DefinirTokens(QString(), QString());
    FCadastro->Campo(S("EMAIL"))->Clear();
    Paineis();
    Autenticar();
}

void TfCad_Email::EmailTeste()
{
    std::unique_ptr<TOtr_EmailApiBase> a =
        TOtr_EmailApiBase::getInstance(FCadastro->Campo(S("TIPO_OAUTH"))->AsInteger());
    a->ExibirProgress = true;
    QString lAccess, lRefresh;
    FCadastro->Tokens(lAccess, lRefresh);
    if (a->VerificarConta(lAccess, lRefresh)) {
        FCadastro->DefinirTokens(lAccess, lRefresh);
    } else {
        if (!a->Autenticar(lAccess, lRefresh))
            return;
        FCadastro->DefinirTokens(lAccess, lRefresh);
    }
    const QString lPara = FCadastro->Campo(S("EMAIL"))->AsString();
    if (a->SendEmail(lAccess, lRefresh, S("Asssunto Teste"), TCad_Email::HtmlTeste(), true, EmailPr_Normal, {lPara}, {},
                     {}, {}, {}))
        TPZ_Mensagem::Aviso(S("Email de teste enviado com sucesso!"));
    else
        TPZ_Mensagem::Aviso(S("Ocorreu um erro ao enviar email de teste"));
}
