#include "login/bPZ_ControleUsuario.h"

#include <QHash>
#include <QSet>
#include <QMutex>
#include <QWaitCondition>
#include <thread>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDataSet.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgListas.h"
#include "login/uT_LoginSecundario.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "login/uT_Usuario.h"
#include "enums/TLoginTipo.h"
#include "enums/TPermissaoTipo.h"
#include "enums/TSysPermicao.h"
#include "enums/TTipoModulo.h"
#include "enums/TTipoModuloGrupo.h"
#include "enums/TTipoModuloPermissao.h"
#include "enums/TTipoModuloSistemaTipo.h"
#include "enums/TTipoModuloSubGrupo.h"
#include "enums/TUsuarioTipo.h"

namespace {

// Texts of modules read from the database live as long as the process, as the
// declared table's do: a module record only points at its texts.
const char *TextoPermanente(const QString &pTexto)
{
    static QMutex lTrava;
    static QSet<QByteArray> lTextos;
    QMutexLocker l(&lTrava);
    const QByteArray b = pTexto.toUtf8();
    auto it = lTextos.constFind(b);
    if (it == lTextos.constEnd())
        it = lTextos.insert(b);
    return it->constData();
}

QHash<QString, QString> &Especiais()
{
    static QHash<QString, QString> l;
    return l;
}

qint32 UsuarioAtualId()
{
    return DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
}

// Background registrations still running.
struct TSegundoPlano {
    QMutex Trava;
    QWaitCondition Fim;
    int Ativos = 0;
};
TSegundoPlano &SegundoPlano()
{
    static TSegundoPlano l;
    return l;
}

bool AutorizacaoPorOutroUsuario(const TSysModulo &pModulo, TPermissaoTipo pTipo, qint32 &pAutorizador)
{
    const qint32 lId = T_LoginSecundario::Execute(pModulo, QStringLiteral("Login: ADMINISTRADOR"));
    if (lId == 0)
        return false;
    TAbsDataBase *lBD = TBaseDadosPadrao::BD();
    const Variant lTipo = lBD->GetLookup(Variant(lId), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                         QStringLiteral("TIPO"), QString(), nullptr, false);
    if (!lTipo.IsNull() && !lTipo.IsEmpty() && lTipo.AsInteger() == 1) {
        if (TOtr_Usuario::StatusUsuario(lId, LgnTabela) == 1)
            throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
        pAutorizador = lId;
        return true;
    }
    const Variant lModulo = lBD->GetLookup(Variant(TPZ_ControleUsuario::Maiusculo(pModulo.Modulo())),
                                           QStringLiteral("upper(MODULO)"), QStringLiteral("SYS_MODULO"),
                                           QStringLiteral("ID"), QString(), nullptr, false);
    if (lModulo.IsNull() || lModulo.IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Modulo não encontrado, contate a ZELNAR SISTEMAS"));
    if (TOtr_Usuario::StatusUsuario(lId, LgnTabela) == 1)
        throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
    static const char *const cColunas[] = {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"};
    const int lIndice = int(pTipo) >= 0 && int(pTipo) <= 3 ? int(pTipo) : 0;
    TAbsTransactionReadOnly lTrans(lBD);
    lTrans.StartTransaction();
    TAbsQuery q(&lTrans);
    q.SQL().SetText(QStringLiteral("select %1 from SYS_USUARIO_MODULO where FK_USUARIO = :FK_USUARIO and FK_MODULO = :FK_MODULO")
                        .arg(QLatin1String(cColunas[lIndice])));
    q.ParamByName(QStringLiteral("FK_USUARIO")).SetAsInteger(lId);
    q.ParamByName(QStringLiteral("FK_MODULO")).SetAsInteger(lModulo.AsInteger());
    q.Open();
    // Only a right of his own authorises: SysPerc_Login held by the authoriser does not.
    const bool lSim = !q.Eof() && !q.Field(0).IsNull() && q.Field(0).AsInteger() == int(SysPerc_Sim);
    q.Close();
    lTrans.Commit();
    if (lSim)
        pAutorizador = lId;
    return lSim;
}

QString TextoCampo(TAbsQuery &q, const char *pCampo)
{
    const TAbsField &f = q.FieldByName(QLatin1String(pCampo));
    return f.IsNull() ? QString() : f.AsString();
}

TSysPermicao Direito(const TRecPermissoes &p, TPermissaoTipo pTipo)
{
    switch (pTipo) {
    case TPrmssTp_Novo: return p.Novo;
    case TPrmssTp_Editar: return p.Editar;
    case TPrmssTp_Excluir: return p.Excluir;
    default: return p.Acesso;
    }
}

// Steps shared by the full decision and the raw right. Empty optional: administrator.
TSysPermicao DireitoDoUsuario(qint32 pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo, bool &pAdmin)
{
    TSysCfgUsuarios *lUsuario = GSysCfg()->Usuario(pIDUsuario);
    pAdmin = lUsuario->UsuarioTipo == UsTp_Administrador;
    if (pAdmin)
        return SysPerc_Sim;
    const auto it = lUsuario->PermissaoLista.constFind(TPZ_ControleUsuario::Maiusculo(pModulo.Modulo()));
    if (it == lUsuario->PermissaoLista.constEnd())
        throw TExceptionValidacao(QStringLiteral("Modulo não encontrado na Base de Dados, contate a ZELNAR SISTEMAS"));
    return Direito(*it, pTipo);
}

bool LoginAdministrador(const char *pChave, const QString &pCaption)
{
    // "NOME:salt:hash": the name and the salted hash of the password, never the password.
    const QStringList l = GetConfiguracaoOculta(pChave).split(QLatin1Char(':'));
    if (l.size() != 3 || l[0].trimmed().isEmpty() || l[2].trimmed().isEmpty())
        return false;
    return T_LoginSecundario::ExecuteRequerido(pCaption, l[0].trimmed(), l[1].trimmed(), l[2].trimmed());
}

} // namespace

TPermissaoUltima &TPermissaoUltima::getInstance()
{
    static TPermissaoUltima l;
    return l;
}

void TPermissaoEspecial::SetInstance(const QString &pClassName, const QString &pModulo)
{
    if (!Especiais().contains(pClassName))
        Especiais().insert(pClassName, pModulo);
}

QString TPermissaoEspecial::GetPermissaoEspecial(const QString &pClassName)
{
    return Especiais().value(pClassName, pClassName);
}

void TPermissaoEspecial::Limpar()
{
    Especiais().clear();
}

QString TPZ_ControleUsuario::Maiusculo(const QString &pNome)
{
    QString s = pNome;
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return s;
}

bool TPZ_ControleUsuario::Permissao(const TSysModulo &pModulo)
{
    return Permissao(UsuarioAtualId(), pModulo, true, false, TPrmssTp_Acesso);
}

bool TPZ_ControleUsuario::Permissao(const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    return Permissao(UsuarioAtualId(), pModulo, true, false, pTipo);
}

bool TPZ_ControleUsuario::Permissao(qint32 pIDUsuario, const TSysModulo &pModulo)
{
    return Permissao(pIDUsuario, pModulo, true, false, TPrmssTp_Acesso);
}

bool TPZ_ControleUsuario::Permissao(const QString &pNomeModulo, const std::vector<TSysModulo> &pModulos)
{
    return Permissao(UsuarioAtualId(), pNomeModulo, pModulos);
}

bool TPZ_ControleUsuario::Permissao(qint32 pIDUsuario, const QString &pNomeModulo,
                                    const std::vector<TSysModulo> &pModulos)
{
    TSysModulo lModulo{};
    try {
        lModulo = ProcuraModulo(pNomeModulo, pModulos);
    } catch (const std::exception &E) {
        TPortaMensagem::Erro(QString::fromUtf8(E.what()), QStringLiteral("Erro"));
        return false;
    }
    return Permissao(pIDUsuario, lModulo);
}

bool TPZ_ControleUsuario::Permissao(qint32 pIDUsuario, const TSysModulo &pModulo, bool pPermicaoAdmin,
                                    bool pSuperAdmin, TPermissaoTipo pTipo)
{
    TPermissaoUltima &lUltima = TPermissaoUltima::getInstance();
    lUltima.Modulo = pModulo.Modulo();
    lUltima.FUser = pIDUsuario;
    lUltima.FUserAdmin = 0;
    try {
        bool lAdmin = false;
        const TSysPermicao lDireito = DireitoDoUsuario(pIDUsuario, pModulo, pTipo, lAdmin);
        if (lAdmin)
            return true;
        lUltima.FResult = lDireito;
        if (lDireito == SysPerc_Nao)
            return false;
        if (lDireito == SysPerc_Login) {
            if (pSuperAdmin)
                return true;
            if (!pPermicaoAdmin)
                return false;
            qint32 lAutorizador = 0;
            const bool lOk = AutorizacaoPorOutroUsuario(pModulo, pTipo, lAutorizador);
            if (lOk)
                lUltima.FUserAdmin = lAutorizador;
            return lOk;
        }
        return true;
    } catch (const std::exception &E) {
        lUltima.FResult = SysPerc_Nao;
        const auto *lE = dynamic_cast<const Exception *>(&E);
        TPortaMensagem::Avisar(lE ? lE->Message() : QString::fromUtf8(E.what()));
        return false;
    }
}

TSysPermicao TPZ_ControleUsuario::PermissaoTipo(const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    return PermissaoTipo(UsuarioAtualId(), pModulo, pTipo);
}

TSysPermicao TPZ_ControleUsuario::PermissaoTipo(qint32 pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    try {
        bool lAdmin = false;
        return DireitoDoUsuario(pIDUsuario, pModulo, pTipo, lAdmin);
    } catch (const Exception &E) {
        TPortaMensagem::Erro(E.Message(), QStringLiteral("Erro"));
        return SysPerc_Nao;
    }
}

TSysModulo TPZ_ControleUsuario::ProcuraModulo(const QString &pNomeModulo, const std::vector<TSysModulo> &pModulos)
{
    if (pModulos.empty())
        return TSysModulo{"", "", "", TpMdl_Sistema, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TTipoModuloSistemaTipo(0),
                          PrmssMdl_Acesso, ""};
    const QString lNome = Maiusculo(TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo));
    for (const TSysModulo &m : pModulos)
        if (Maiusculo(m.Modulo()) == lNome)
            return m;
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modulo não encontrado na Lista, contate a ZELNAR SISTEMAS"));
}

bool TPZ_ControleUsuario::ModuloExiste(const QString &pNomeModulo, const std::vector<TSysModulo> &pModulos)
{
    const QString lNome = Maiusculo(TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo));
    for (const TSysModulo &m : pModulos)
        if (Maiusculo(m.Modulo()) == lNome)
            return true;
    return false;
}

bool TPZ_ControleUsuario::PermissaoAdministrador()
{
    return LoginAdministrador("SUPER_ADMIN", QStringLiteral("Login: Super Administrador"));
}

bool TPZ_ControleUsuario::PermissaoAdministradorConflito()
{
    return LoginAdministrador("ADMIN_CONFLITO", QStringLiteral("Login: Administrador de Conflitos"));
}

bool TPZ_ControleUsuario::RegistrarModulos(TAbsDataBase *pBase, const std::vector<TSysModulo> &pModulos)
{
    TAbsDataBase *lBD = pBase ? pBase : TBaseDadosPadrao::BD();
    struct TLinha {
        qint32 Id;
        QString Descricao;
        Variant Tipo, Grupo, SubGrupo, Permissao;
        QString Sistema, Referentes;
    };
    TAbsTransaction lTrans(lBD);
    lTrans.StartTransaction();
    QString lAtual;
    try {
        QHash<QString, TLinha> lLinhas;
        {
            TAbsQuery q(&lTrans);
            q.SQL().SetText(QStringLiteral("select ID, upper(trim(MODULO)) MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA,\r"
                                           "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS from SYS_MODULO"));
            q.Open();
            for (; !q.Eof(); q.Next())
                lLinhas.insert(q.FieldByName(QStringLiteral("MODULO")).AsString(),
                               TLinha{q.FieldByName(QStringLiteral("ID")).AsInteger(),
                                      TextoCampo(q, "DESCRICAO"),
                                      q.FieldByName(QStringLiteral("TIPO")).AsVariant(),
                                      q.FieldByName(QStringLiteral("GRUPO")).AsVariant(),
                                      q.FieldByName(QStringLiteral("SUBGRUPO")).AsVariant(),
                                      q.FieldByName(QStringLiteral("PERMISSAO_MODULO")).AsVariant(),
                                      TextoCampo(q, "SISTEMA"),
                                      TextoCampo(q, "PERMISSOES_REFERENCIADAS")});
            q.Close();
        }
        const auto lIgual = [](const Variant &v, int n) { return !v.IsNull() && !v.IsEmpty() && v.AsInteger() == n; };
        for (const TSysModulo &m : pModulos) {
            lAtual = m.Modulo();
            const QString lChave = Maiusculo(m.Modulo().trimmed());
            const QString lTag = QStringLiteral("[%1]").arg(int(m.SISTEMA));
            const QString lReferente = QString::fromUtf8(m.REFERENTE);
            const Variant lRefValor = lReferente.trimmed().isEmpty() ? Variant::Null() : Variant(lReferente);
            const QString lDescricao = m.Descricao().trimmed().toUpper();
            const auto it = lLinhas.constFind(lChave);
            if (it != lLinhas.constEnd()) {
                const TLinha &r = *it;
                const bool lInalterado = r.Descricao.trimmed().toUpper() == lDescricao && lIgual(r.Tipo, int(m.TIPO))
                                         && lIgual(r.Grupo, int(m.GRUPO)) && lIgual(r.SubGrupo, int(m.SUBGRUPO))
                                         && r.Sistema.contains(lTag) && lIgual(r.Permissao, int(m.PERMISSAO))
                                         && lReferente.trimmed().toUpper() == r.Referentes.trimmed().toUpper();
                if (lInalterado)
                    continue;
                lBD->ExecuteSQL(&lTrans,
                                QStringLiteral("UPDATE SYS_MODULO SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, GRUPO = :GRUPO, "
                                               "SUBGRUPO = :SUBGRUPO, SISTEMA = :SISTEMA, PERMISSAO_MODULO = :PERMISSAO_MODULO, "
                                               "PERMISSOES_REFERENCIADAS = :PERMISSOES_REFERENCIADAS WHERE ID = :ID"),
                                {Variant(lDescricao), Variant(int(m.TIPO)), Variant(int(m.GRUPO)),
                                 Variant(int(m.SUBGRUPO)),
                                 Variant(r.Sistema.contains(lTag) ? r.Sistema : r.Sistema + lTag),
                                 Variant(int(m.PERMISSAO)), lRefValor, Variant(r.Id)});
            } else {
                const qint32 lId = lBD->GetAutoIncrement(QStringLiteral("GEN_SYS_MODULO"), &lTrans);
                lBD->ExecuteSQL(&lTrans,
                                QStringLiteral("INSERT INTO SYS_MODULO (ID, DESCRICAO, MODULO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
                                               "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS) VALUES (:ID, :DESCRICAO, :MODULO, "
                                               ":TIPO, :GRUPO, :SUBGRUPO, :SISTEMA, :PERMISSAO_MODULO, :PERMISSOES_REFERENCIADAS)"),
                                {Variant(lId), Variant(m.Descricao().toUpper()), Variant(m.Modulo().trimmed()),
                                 Variant(int(m.TIPO)), Variant(int(m.GRUPO)), Variant(int(m.SUBGRUPO)), Variant(lTag),
                                 Variant(int(m.PERMISSAO)), lRefValor});
                lLinhas.insert(lChave, TLinha{lId, lDescricao, Variant(int(m.TIPO)), Variant(int(m.GRUPO)),
                                              Variant(int(m.SUBGRUPO)), Variant(int(m.PERMISSAO)), lTag, lReferente});
            }
        }
        lTrans.Commit();
        return true;
    } catch (const Exception &E) {
        try {
            lTrans.Rollback();
        } catch (...) {
        }
        if (E.Message().contains(QStringLiteral("Recurso bloqueado!")))
            return false;
        throw Exception(E.Message() + QStringLiteral("\rModulo: ") + lAtual);
    }
}

bool TPZ_ControleUsuario::VerificaModulos(const std::vector<TSysModulo> &pModulos, bool pInAnonymousThread)
{
    if (pInAnonymousThread)
        return VerificaModulosSegundoPlano(pModulos);
    const bool lResultado = RegistrarModulos(nullptr, pModulos);
    const std::vector<TSysModulo> lRelatorios = ModulosRelatorioDinamico(nullptr);
    if (!lRelatorios.empty())
        RegistrarModulos(nullptr, lRelatorios);
    return lResultado;
}

bool TPZ_ControleUsuario::VerificaModulosSegundoPlano(const std::vector<TSysModulo> &pModulos)
{
    const TConexao lConexao = TBaseDadosPadrao::BD()->UltimaConexao();
    // Private copies: the thread touches nothing of the caller.
    auto lTextos = std::make_shared<std::vector<QByteArray>>();
    auto lModulos = std::make_shared<std::vector<TSysModulo>>();
    lTextos->reserve(pModulos.size() * 4);
    for (const TSysModulo &m : pModulos) {
        lTextos->push_back(QByteArray(m.CODIGO));
        lTextos->push_back(QByteArray(m.DESCRICAO));
        lTextos->push_back(QByteArray(m.MODULO));
        lTextos->push_back(QByteArray(m.REFERENTE));
    }
    for (size_t i = 0; i < pModulos.size(); ++i) {
        TSysModulo c = pModulos[i];
        c.CODIGO = (*lTextos)[i * 4].constData();
        c.DESCRICAO = (*lTextos)[i * 4 + 1].constData();
        c.MODULO = (*lTextos)[i * 4 + 2].constData();
        c.REFERENTE = (*lTextos)[i * 4 + 3].constData();
        lModulos->push_back(c);
    }
    try {
        {
            QMutexLocker l(&SegundoPlano().Trava);
            ++SegundoPlano().Ativos;
        }
        std::thread([lConexao, lTextos, lModulos]() {
            try {
                TAbsDataBase lBD;
                if (lBD.Conectar(lConexao)) {
                    try {
                        TPZ_ControleUsuario::RegistrarModulos(&lBD, *lModulos);
                        const std::vector<TSysModulo> lRelatorios = TPZ_ControleUsuario::ModulosRelatorioDinamico(&lBD);
                        if (!lRelatorios.empty())
                            TPZ_ControleUsuario::RegistrarModulos(&lBD, lRelatorios);
                    } catch (...) {
                        // Dropped: the next start registers again.
                    }
                    try {
                        lBD.Desconectar(true);
                    } catch (...) {
                    }
                }
            } catch (...) {
            }
            QMutexLocker l(&SegundoPlano().Trava);
            --SegundoPlano().Ativos;
            SegundoPlano().Fim.wakeAll();
        }).detach();
        return true;
    } catch (...) {
        QMutexLocker l(&SegundoPlano().Trava);
        --SegundoPlano().Ativos;
        return false;
    }
}

void TPZ_ControleUsuario::AguardarSegundoPlano()
{
    QMutexLocker l(&SegundoPlano().Trava);
    while (SegundoPlano().Ativos > 0)
        SegundoPlano().Fim.wait(&SegundoPlano().Trava);
}

std::vector<TSysModulo> TPZ_ControleUsuario::ModulosRelatorioDinamico(TAbsDataBase *pBase)
{
    TAbsDataBase *lBD = pBase ? pBase : TBaseDadosPadrao::BD();
    std::vector<TSysModulo> lModulos;
    TAbsTransactionReadOnly lTrans(lBD);
    lTrans.StartTransaction();
    try {
        TAbsQuery q(&lTrans);
        q.SQL().SetText(QStringLiteral("select count(*) as QUANTIDADE from RDB$RELATIONS\r"
                                       "where trim(RDB$RELATION_NAME) = 'SYS_RELATORIO'"));
        q.Open();
        const bool lExiste = q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
        q.Close();
        if (lExiste) {
            q.SQL().SetText(QStringLiteral("select ID, NAVEGACAO_MENU, trim(PERMICAO_MODULO) as PERMICAO_MODULO,\r"
                                           "PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO,\r"
                                           "PERMICAO_SISTEMA from SYS_RELATORIO"));
            q.Open();
            for (; !q.Eof(); q.Next()) {
                const QString lModulo = q.FieldByName(QStringLiteral("PERMICAO_MODULO")).AsString().trimmed().left(50);
                // A report without a module of its own is judged by the screen that runs it.
                if (lModulo.isEmpty())
                    continue;
                const auto n = [&](const char *c) { return q.FieldByName(QLatin1String(c)).AsInteger(); };
                lModulos.push_back(TSysModulo{
                    "", TextoPermanente(q.FieldByName(QStringLiteral("PERMICAO_DESCRICAO")).AsString().left(80)),
                    TextoPermanente(lModulo), TTipoModulo(n("PERMICAO_TIPO")), TTipoModuloGrupo(n("PERMICAO_GRUPO")),
                    TTipoModuloSubGrupo(n("PERMICAO_SUBGRUPO")), TTipoModuloSistemaTipo(n("PERMICAO_SISTEMA")),
                    PrmssMdl_Acesso, ""});
            }
            q.Close();
        }
        lTrans.Commit();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
    return lModulos;
}

TSysModulo TPZ_ControleUsuario::ProcuraModulo(const QString &pNomeModulo)
{
    TSysModulo lResultado{"", "", "", TpMdl_Sistema, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TTipoModuloSistemaTipo(0),
                          PrmssMdl_Acesso, ""};
    const QString lNome = TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo);
    TAbsTransaction lTrans(TBaseDadosPadrao::BD());
    lTrans.StartTransaction();
    try {
        TAbsQuery q(&lTrans);
        q.SQL().SetText(QStringLiteral("select trim(MODULO) as MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, PERMISSAO_MODULO,\r"
                                       "PERMISSOES_REFERENCIADAS from SYS_MODULO where trim(MODULO) = :MODULO"));
        q.ParamByName(QStringLiteral("MODULO")).SetAsString(lNome);
        q.Open();
        if (!q.Eof()) {
            const auto n = [&](const char *c) { return q.FieldByName(QLatin1String(c)).AsInteger(); };
            lResultado.DESCRICAO = TextoPermanente(q.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(80));
            lResultado.MODULO = TextoPermanente(q.FieldByName(QStringLiteral("MODULO")).AsString().left(50));
            lResultado.TIPO = TTipoModulo(n("TIPO"));
            lResultado.GRUPO = TTipoModuloGrupo(n("GRUPO"));
            lResultado.SUBGRUPO = TTipoModuloSubGrupo(n("SUBGRUPO"));
            lResultado.PERMISSAO = TTipoModuloPermissao(n("PERMISSAO_MODULO"));
            lResultado.REFERENTE = TextoPermanente(q.FieldByName(QStringLiteral("PERMISSOES_REFERENCIADAS")).AsString());
        }
        q.Close();
        lTrans.Commit();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
    return lResultado;
}

std::optional<TPZ_ControleUsuario::TEstadoButtonEdit>
TPZ_ControleUsuario::EstadoButtonEditPermissao(TDataSet *pDataSet, const TSysModulo &pPermissao, bool pEnabled)
{
    if (!pDataSet || (pDataSet->State() != dsEdit && pDataSet->State() != dsInsert))
        return std::nullopt;
    switch (PermissaoTipo(pPermissao, TPrmssTp_Acesso)) {
    case SysPerc_Sim:
        return TEstadoButtonEdit{pEnabled, false};
    case SysPerc_Nao:
        return TEstadoButtonEdit{false, false};
    case SysPerc_Login:
        return TEstadoButtonEdit{pEnabled, true};
    default:
        return std::nullopt;
    }
}
