/*
 * Carries out the main login and prepares the session that follows it. Executar frames the
 * process: it fires the before event, connects directly or shows the login screen, and on success
 * sets the user context and fires the after event. Login connects the database, has Validar check
 * the credentials, and then loads settings and colours and records the login; LoginInterno repeats
 * the user check without connecting again. Validar takes its credentials from
 * DadosGerais->UsuarioAtual(), so the caller must store them there first. The Propaganda index and
 * the command line credentials are kept for the whole process in function statics.
 */
#include "login/forms/uT_Login.h"

#include <QComboBox>
#include <QRandomGenerator>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "login/TCns_UsuarioAparencia.h"
#include "TBaseDadosCEP.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TIniFile.h"
#include "ExtCtrls.h"
#include "TPZ_Imagem.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "login/forms/if_Login.h"
#include "uT_ConfiguracaoInicial.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "login/uT_PesquisaIni.h"
#include "login/uT_SenhaUsuario.h"
#include "login/uT_SysController.h"
#include "login/uT_TentativasAcesso.h"
#include "uT_TipoComumChaveOculta.h"
#include "login/uT_Usuario.h"
#include "uT_Constante.h"

#include <QDir>
#include "enums/TLoginTipo.h"
#include "enums/TLoginTipoPass.h"
#include "enums/TNavegacao.h"
#include "enums/TSysTheme.h"

namespace {

// A function static is created on first use, so it does not depend on the order in which source
// files are initialised. LinhaComando follows the same pattern.
int &Propaganda()
{
    static int l = 0;
    return l;
}

struct TLinhaComando {
    QString Usuario, Senha;
    bool Presente = false;
};
TLinhaComando &LinhaComando()
{
    static TLinhaComando l;
    return l;
}

// Steps 4 and 5 of the login, shared by the internal re-login.
bool Validar(TLoginTipoPass pTipoPass, TLoginTipo pTipo, bool pGuardarCodigo)
{
    // Only the kind of credential named by pTipoPass is read; the other strings stay empty.
    TUsuarioVO *u = DadosGerais->UsuarioAtual();
    QString lNome, lSenha, lCodigo;
    if (pTipoPass == TpPass_User) {
        lNome = u->Nome;
        lSenha = u->Senha;
    } else {
        lCodigo = u->Codigo;
    }
    // Each try after a few failures of this name or workstation waits longer; the
    // access code has no name, so only the workstation counts for it.
    const QString lTentativa = pTipoPass == TpPass_User ? lNome : QString();
    TOtr_TentativasAcesso::AguardarLogin(lTentativa);
    // ValidaUsuario supplies the ID. StatusUsuario is asked only if that check succeeded, since ||
    // stops at the first true operand, and any status other than 0 refuses the login too.
    qint32 lId = 0;
    if (!TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigo, lId, pTipo) || TOtr_Usuario::StatusUsuario(lId, pTipo) != 0) {
        TOtr_TentativasAcesso::RegistrarFalhaLogin(lTentativa);
        return false;
    }
    TOtr_TentativasAcesso::RegistrarSucessoLogin(lTentativa);
    // Validar writes to the session user only from here on, after both checks have passed.
    u->ID = lId;
    // Keeps the first user while others log in after them: user 7 followed by user 12 leaves ID 12
    // and OldID 7.
    if (u->OldID == 0)
        u->OldID = lId;
    u->Nome = lNome;
    // The session keeps the hash, never the clear password.
    u->Senha = lSenha;
    // Login passes false, which leaves Codigo as it was; LoginInterno passes true for logins by
    // name.
    if (pGuardarCodigo)
        u->Codigo = lCodigo;
    u->Tipo = TOtr_Usuario::TipoUsuario(lId, pTipo);
    u->TipoInt = int(u->Tipo);
    TOtr_Usuario::CarregarDadosUsuario();
    return true;
}

// The members a dashboard preset decides; the others keep their values.
void CopiarPreset(TCoresSistema &c, const TCoresSistema &t)
{
    // Tipo, ThemaAvancado, Flat and ImagemInicial are not copied. A new colour that presets decide
    // must be added here, or the value of the previous theme stays in force.
    c.CorTitulo = t.CorTitulo;
    c.CorFundo = t.CorFundo;
    c.CorBotaoPrincipal = t.CorBotaoPrincipal;
    c.CorBotaoSecundario = t.CorBotaoSecundario;
    c.CorBotaoOutros = t.CorBotaoOutros;
    c.CorBotaoPadrao = t.CorBotaoPadrao;
    c.CorFont = t.CorFont;
    c.CorFontTitulo = t.CorFontTitulo;
    c.CorFontSecundaria = t.CorFontSecundaria;
    c.CorNotificacao = t.CorNotificacao;
    c.FontName = t.FontName;
    c.ModeloNavegacao = t.ModeloNavegacao;
    c.CorFonteBotaoPrincipal = t.CorFonteBotaoPrincipal;
    c.CorFonteBotaoSecundario = t.CorFonteBotaoSecundario;
    c.CorFonteBotaoOutros = t.CorFonteBotaoOutros;
    c.CorFonteBotaoPadrao = t.CorFonteBotaoPadrao;
    c.CorCard = t.CorCard;
    c.CorFonteBotaoPrincipalDesabilitado = t.CorFonteBotaoPrincipalDesabilitado;
    c.CorFonteBotaoSecundarioDesabilitado = t.CorFonteBotaoSecundarioDesabilitado;
    c.CorFonteBotaoOutrosDesabilitado = t.CorFonteBotaoOutrosDesabilitado;
    c.CorFonteBotaoPadraoDesabilitado = t.CorFonteBotaoPadraoDesabilitado;
    c.CorReadOnly = t.CorReadOnly;
    c.CorFontInvertida = t.CorFontInvertida;
    c.CorDestaque = t.CorDestaque;
    c.CorFundoEdit = t.CorFundoEdit;
    c.CorFonteTituloDesabilitado = t.CorFonteTituloDesabilitado;
    c.CorFontMenuPrincipal = t.CorFontMenuPrincipal;
    c.CorFontLabelDestaque = t.CorFontLabelDestaque;
    c.CorFocoEdit = t.CorFocoEdit;
}

// The current company's PDV layout is the new touch one.
bool LayoutPDVNovoTouch()
{
    // CarregaCores calls this inside a try block, so an exception here costs only the
    // UTILIZA_TOUCH_NEW entry.
    return GSysCfg()->Empresa(DadosGerais->EmpresaID())->LayoutPDV == TML_PDV_NewTouch;
}

} // namespace

int T_Login::IndicePropaganda()
{
    return Propaganda();
}

void T_Login::INICIALIZAR()
{
    // bounded(4) gives 0 to 3. The value then stays the same until this is called again.
    Propaganda() = int(QRandomGenerator::global()->bounded(4));
}

void T_Login::SetCredencialLinhaComando(const QString &pUsuario, const QString &pSenha)
{
    // The flag is kept apart from the texts, so an empty name or password still counts as given.
    LinhaComando() = {pUsuario, pSenha, true};
}

bool T_Login::TomarCredencialLinhaComando(QString &pUsuario, QString &pSenha)
{
    // The credentials can be taken once: the record is reset below, so a second call returns false
    // and leaves the arguments unchanged.
    if (!LinhaComando().Presente)
        return false;
    pUsuario = LinhaComando().Usuario;
    pSenha = LinhaComando().Senha;
    LinhaComando().Senha.fill(QLatin1Char('\0'));
    LinhaComando() = {};
    return true;
}

QString T_Login::SenhaBase(int pBDIndex)
{
    // value returns a default entry for an index outside the list, so a bad index ends up at the
    // general setting instead of failing here.
    const QString lSenha = BasesDados.value(pBDIndex).Senha;
    if (!lSenha.trimmed().isEmpty())
        return lSenha;
    return GetConfiguracaoOculta("BASE_DADOS");
}

bool T_Login::ConexaoBD(int pBDIndex, const QString &pBDUser, const QString &pBDPassWord)
{
    // Guards the at call below, which requires a valid index: with three databases only 0 to 2
    // pass.
    if (pBDIndex < 0 || pBDIndex >= BasesDados.size())
        return false;
    const TCfcDatabase lBase = BasesDados.at(pBDIndex);
    DadosGerais->SetDataBaseIniAlias(lBase.Alias);
    bool lOk = TBaseDadosPadrao::BD()->Conectar(lBase.Porta, lBase.IP, lBase.Path, pBDUser, pBDPassWord, QString(),
                                                 QStringLiteral("N"));
    // The CEP database is optional and is tried only when both its address and its path are set.
    // Once configured it counts fully: if it cannot be reached, the whole connection is reported
    // as failed. It shares the port, user and password of the main one.
    if (lOk && !lBase.CEPIP.isEmpty() && !lBase.CEPPath.isEmpty())
        lOk = TBaseDadosCEP::BD()->Conectar(lBase.Porta, lBase.CEPIP, lBase.CEPPath, pBDUser, pBDPassWord, QString(),
                                           QStringLiteral("N"));
    if (!lOk)
        return false;
    // Zero means that the database has no default company, so the current one is kept. Either way
    // the company in force is recorded as the original one.
    if (lBase.EmpresaDefaultId != 0) {
        DadosGerais->SetEmpresaID(lBase.EmpresaDefaultId);
        DadosGerais->SetConfiguracaoOriginalIniEmpresa(lBase.EmpresaDefaultId);
    } else {
        DadosGerais->SetConfiguracaoOriginalIniEmpresa(DadosGerais->EmpresaID());
    }
    return true;
}

bool T_Login::Login(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha,
                    int pBaseIndex)
{
    // Only a LgnBancoDados login uses pUser and pSenha, as the account of the database itself. The
    // other kinds connect as SYSDBA and have the user checked afterwards.
    const bool lBancoDados = pTipo == LgnBancoDados;
    if (!ConexaoBD(pBaseIndex, lBancoDados ? pUser : QStringLiteral("SYSDBA"),
                   lBancoDados ? pSenha : SenhaBase(pBaseIndex)))
        return false;
    if (!lBancoDados) {
        if (!Validar(pTipoPass, pTipo, false))
            return false;
        // A handler that is already installed is kept. It has to be in place before Load, so that
        // errors raised there can be shown.
        if (!GSysCfgLoader()->OnError)
            GSysCfgLoader()->OnError = [](QObject *, const Exception &E) { TPZ_Interface::ExceptionShow(nullptr, E); };
        // The settings come before the colours, because CarregaCores reads the company's PDV
        // layout from them.
        GSysCfgLoader()->Load(GSysCfg());
        CarregaCores(DadosGerais->UsuarioAtual()->ID);
        TOtr_Usuario::RegistrarLogin();
    }
    return true;
}

bool T_Login::LoginInterno(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &, const QString &,
                           bool pCarregaCores)
{
    // A database account has no user record to check again. The unnamed name and password
    // parameters are ignored for the other kinds as well.
    if (pTipo == LgnBancoDados)
        return true;
    if (!Validar(pTipoPass, pTipo, pTipoPass == TpPass_User))
        return false;
    if (pCarregaCores)
        CarregaCores(DadosGerais->UsuarioAtual()->ID);
    TOtr_Usuario::RegistrarLogin();
    return true;
}

void T_Login::GetBaseDadosDefault(QComboBox *pComboBox)
{
    TOtr_Consulta::CriaPesquisaIni();
    pComboBox->setCurrentIndex(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"),
                                                        QStringLiteral("0"))
                                   .toInt());
    // QComboBox answers an index outside its items with -1: a saved 4 in a list of three selects
    // nothing. The first item is then chosen and saved, so the next start finds a usable entry. An
    // empty list is left alone.
    if (pComboBox->currentIndex() < 0 && pComboBox->count() > 0) {
        pComboBox->setCurrentIndex(0);
        TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0"));
    }
}

// The argument is ignored: the colours are those of UsuarioAtual, which Validar has filled in by
// then.
void T_Login::CarregaCores(qint32)
{
    {
        const TCoresGravadas q = LerCoresGravadas(DadosGerais->UsuarioAtual()->ID, !Vazio(DadosGerais->UsuarioAtual()->CoresID));
        // Without stored colours, neither the theme file nor the colours in use are changed.
        if (q.Achou) {
            const auto i = [&](const char *n) { return q.Inteiro(n); };
            const auto s = [&](const char *n) { return q.Texto(n); };
            TIniFile lArquivo(QDir(PastaSistema).filePath(QStringLiteral("Tema.ini")));
            const QString lSecao = QStringLiteral("TEMA");
            try {
                lArquivo.WriteString(lSecao, QStringLiteral("UTILIZA_TOUCH_NEW"),
                                     LayoutPDVNovoTouch() ? QStringLiteral("S") : QStringLiteral("N"));
            } catch (...) {
                // The touch switch of the theme file is a convenience for the next start.
            }
            TCoresSistema &c = CoresSistemaAtual();
            const int lTema = q.Nulo("TEMA") ? 0 : i("TEMA");
            if (i("TIPO") == int(TSysTheme_Dashboard2)) {
                lArquivo.WriteString(lSecao, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S"));
                const auto &lTabela = TabelaTemas();
                // The range test comes first because it protects the table access. A stored theme
                // that is out of range or not of the dashboard kind is replaced by
                // TemaPadraoDashboard2, and the file receives the replacement.
                const int lPreset = (lTema >= 0 && lTema < QuantidadeTemas && lTabela[lTema].Tipo == TSysTheme_Dashboard2)
                                        ? lTema
                                        : TemaPadraoDashboard2;
                lArquivo.WriteString(lSecao, QStringLiteral("TIPO"), QString::number(lPreset));
                // Set by hand, since CopiarPreset does not copy the type.
                c.Tipo = TSysTheme_Dashboard2;
                CopiarPreset(c, lTabela[lPreset]);
            } else {
                if (lTema < 0) {
                    lArquivo.WriteString(lSecao, QStringLiteral("TIPO"), QStringLiteral("0"));
                } else {
                    lArquivo.WriteString(lSecao, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("N"));
                    lArquivo.WriteString(lSecao, QStringLiteral("TIPO"), QString::number(lTema));
                }
                c.Tipo = TSysTheme_Padrao;
                c.ThemaAvancado = s("NOME_TEMA_AVANCADO");
                // Outside the dashboard the colours come from the user's stored record and not
                // from the theme table.
                c.CorTitulo = i("COR_TITULO");
                c.CorFundo = i("COR_FUNDO");
                c.CorBotaoPrincipal = i("COR_BOTAO_PRINCIPAL");
                c.CorBotaoSecundario = i("COR_BOTAO_SECUNDARIO");
                c.CorBotaoOutros = i("COR_BOTAO_OUTROS");
                c.CorBotaoPadrao = i("COR_BOTAO_PADRAO");
                c.CorFont = i("COR_FONT");
                c.CorFontTitulo = i("COR_FONT_TITULO");
                c.CorFontSecundaria = i("COR_FONT_SECUNDARIA");
                c.CorNotificacao = i("COR_NOTIFICACAO");
                c.FontName = s("ESTILO_FONT");
                c.ModeloNavegacao = TNavegacao(i("MODELO_NAVEGACAO"));
                c.CorDestaque = i("COR_DESTAQUE");
                c.Flat = true;
                // The card colour is not read from the record; it is fixed to white.
                c.CorCard = 0xFFFFFF;
            }
            lArquivo.UpdateFile();
            if (!QString::fromLatin1(q.ImagemFundo).trimmed().isEmpty()) {
                QImage lImagem;
                TPZ_Imagem::JPEGLoadFromDB(q.ImagemFundo, lImagem);
                // One picture for the process, owned by the application; a later login replaces its picture.
                auto *lControle = dynamic_cast<TImage *>(c.ImagemInicial);
                // The cast gives null on first use and also when ImagemInicial holds another kind
                // of object; in both cases a new hidden image takes its place.
                if (!lControle) {
                    lControle = new TImage(&Application());
                    lControle->SetName(QStringLiteral("ImagemInicial"));
                    lControle->hide();
                    c.ImagemInicial = lControle;
                }
                lControle->SetPicture(QPixmap::fromImage(lImagem));
            }
        }
    }
}

bool T_Login::Executar(TLoginTipo pTipo, int pModo)
{
    // Fired before the outcome is known, so it also runs for a login that is then cancelled; the
    // after event does not.
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginBefore);
    if (pTipo == LgnBancoDadosDireto) {
        DadosGerais->UsuarioAtual()->ID = 0;
        DadosGerais->UsuarioAtual()->Nome = QStringLiteral("SYSDBA");
        // BaseDefault counts from 1 and the list from 0. A number that is too high steps down to
        // the last entry: 5 with three databases goes 4, 3, 2. An empty list ends at -1, which is
        // raised to 0 below.
        int lIndice = BaseDefault - 1;
        while (lIndice >= BasesDados.size())
            --lIndice;
        if (lIndice < 0)
            lIndice = 0;
        ConexaoBD(lIndice, QStringLiteral("SYSDBA"), SenhaBase(lIndice));
        DadosGerais->SetIndexBase(lIndice);
    } else {
        // Both branches of the conditional need one common type, hence the cast to the base class.
        std::unique_ptr<Tf_Login> lTela(CoresSistemaAtual().Tipo == TSysTheme_Dashboard2
                                            ? static_cast<Tf_Login *>(new Tf_LoginDashboard2(nullptr))
                                            : new Tf_Login(nullptr));
        // Set before ShowModal, so the screen opens with them; pModo 1 asks for code mode.
        lTela->vLoginTipo = pTipo;
        lTela->vCarregaCores = true;
        lTela->ModoInicial(pModo == 1);
        if (lTela->ShowModal() != mrOk)
            return false;
    }
    TBaseDadosPadrao::BD()->SetUserContexto();
    DadosGerais->SetHomologacaoOnly(TOtr_Usuario::BaseSomenteHomologacao());
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginAfter);
    return true;
}
