#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "uT_ModulosSistema.h"
#include "enums/TPermissaoTipo.h"
#include "enums/TSysPermicao.h"

class TAbsDataBase;
class TCustomLineEdit;
class TDataSet;

// The last full permission decision.
struct TPermissaoUltima {
    QString Modulo;
    qint32 FUser = 0;
    TSysPermicao FResult = SysPerc_Nao;
    qint32 FUserAdmin = 0;
    static TPermissaoUltima &getInstance();
};

// One screen class judged as another module.
class TPermissaoEspecial {
public:
    TPermissaoEspecial() = delete;
    static void SetInstance(const QString &pClassName, const QString &pModulo);
    static QString GetPermissaoEspecial(const QString &pClassName);
    static void Limpar();
};

// Whether a user may do an operation on a module, and the registration of the
// module table in SYS_MODULO. Runs on the GUI thread with the default database.
class TPZ_ControleUsuario {
public:
    TPZ_ControleUsuario() = delete;

    static bool Permissao(const TSysModulo &pModulo);
    static bool Permissao(const TSysModulo &pModulo, TPermissaoTipo pTipo);
    static bool Permissao(qint32 pIDUsuario, const TSysModulo &pModulo);
    static bool Permissao(const QString &pNomeModulo, const std::vector<TSysModulo> &pModulos);
    static bool Permissao(qint32 pIDUsuario, const QString &pNomeModulo, const std::vector<TSysModulo> &pModulos);
    // The full decision: an administrator passes; a missing module warns and refuses;
    // SysPerc_Login asks the secondary login when pPermicaoAdmin (or passes with pSuperAdmin).
    static bool Permissao(qint32 pIDUsuario, const TSysModulo &pModulo, bool pPermicaoAdmin, bool pSuperAdmin,
                          TPermissaoTipo pTipo);

    static TSysPermicao PermissaoTipo(const TSysModulo &pModulo, TPermissaoTipo pTipo = TPrmssTp_Acesso);
    static TSysPermicao PermissaoTipo(qint32 pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo);

    // Raises TExceptionRecursoNaoDisponivel when a non-empty list lacks the name;
    // an empty list answers an empty record.
    static TSysModulo ProcuraModulo(const QString &pNomeModulo, const std::vector<TSysModulo> &pModulos);
    static bool ModuloExiste(const QString &pNomeModulo, const std::vector<TSysModulo> &pModulos);
    // The module as SYS_MODULO holds it (trimmed MODULO equal to the name, after the
    // special permission; SISTEMA and CODIGO are not read); an empty record without a row.
    static TSysModulo ProcuraModulo(const QString &pNomeModulo);

    // A button edit of a record in edit or insert follows the current user's access
    // right to pPermissao: refused disables it, authorising login makes it read-only.
    // The rule answers the state (none: leave the edit as it is); the screens' part,
    // HabilitaButtonEditPermissao, lives with the forms and applies it.
    struct TEstadoButtonEdit {
        bool Enabled;
        bool ReadOnly;
    };
    static std::optional<TEstadoButtonEdit> EstadoButtonEditPermissao(TDataSet *pDataSet, const TSysModulo &pPermissao,
                                                                      bool pEnabled);
    static void HabilitaButtonEditPermissao(TCustomLineEdit *pButtonEdit, TDataSet *pDataSet,
                                            const TSysModulo &pPermissao, bool pEnabled);

    // The super administrator's and the conflicts administrator's logins.
    static bool PermissaoAdministrador();
    static bool PermissaoAdministradorConflito();

    // Brings SYS_MODULO up to date with the list: foreground on pBase (the default
    // database when none), or in a background thread with its own connection.
    static bool VerificaModulos(const std::vector<TSysModulo> &pModulos, bool pInAnonymousThread);
    static bool VerificaModulosSegundoPlano(const std::vector<TSysModulo> &pModulos);
    static bool RegistrarModulos(TAbsDataBase *pBase, const std::vector<TSysModulo> &pModulos);
    // The modules of the dynamic reports (SYS_RELATORIO, when the table exists), one per report with a module.
    static std::vector<TSysModulo> ModulosRelatorioDinamico(TAbsDataBase *pBase);
    // Waits for background registrations (tests, program end).
    static void AguardarSegundoPlano();

    // Module names: only a to z are upper-cased.
    static QString Maiusculo(const QString &pNome);
};
