/*
 * Offers the search lists of the time clock and of the small staff registers, returning the chosen
 * row's ID as an integer. The clock lookups go through Relogio and the registers through the local
 * Registro, so their methods supply little more than a title, a select and a condition.
 * FuncionarioBancoHoras builds its own TConsultaGenerica, because it uses the shared party columns
 * and search options.
 */
#include "consulta/bPZ_ConsultaComum.h"

#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"

// The electronic time clock (employees with their hour bank, schedules, clock
// devices, clock users, overtime tables) and the small staff registers.

using namespace ConsultaCatalogo;

namespace {

// pCampo is the field shown under the "Descricao" caption and must be in pSelect; the select must
// also yield an ID, used both to order the list and as the result.
qint32 Relogio(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pCampo)
{
    return Inteiro(Executar({pTitulo, pSelect, pFiltro, "ID", "ID"}, {{"ID", "ID", 60}, {"Descricao", pCampo, 300}}));
}

qint32 Registro(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pOrdem)
{
    // The qualified name reaches the catalogue's Registro, which this function wraps under the
    // same name.
    return Inteiro(ConsultaCatalogo::Registro({pTitulo, pSelect, pFiltro, pOrdem, "ID"}, "DESCRICAO", "ID"));
}

}  // namespace

// Only parties with an employee record; the caller's condition may use Fun and Hor.
qint32 TPZ_ConsultaComum::FuncionarioBancoHoras(const QString &pWhere)
{
    // The conditions are added to a copy of pWhere: status 1 and the employee flag 'S'. The inner
    // join then demands an employee record as well, while the left join keeps employees who have
    // no schedule. Only Cad.* is selected, so the returned ID is the party's and not the employee
    // record's.
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    TPZ_DataBase::Filtro(f, QStringLiteral("Cad.CHK_FUNCIONARIO = 'S' "), true);
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Funcionários",
               Linhas({"select Cad.* from CADASTRO Cad", "inner join CADASTRO_FUNCIONARIO Fun on Fun.FK_CADASTRO = Cad.ID",
                       "left join REPN_HORARIO Hor on Fun.FK_REPN_HORARIO = Hor.ID"}),
               f, "Cad.RAZAO_SOCIAL", "ID"},
              {});
    AddColunasCadastro(c);
    AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(true);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_ConsultaComum::HorarioREP()
{
    return Relogio(QStringLiteral("Consulta de Horário - REP"), QStringLiteral("SELECT * FROM REPN_HORARIO"), QString(),
                   QStringLiteral("DESCRICAO"));
}

qint32 TPZ_ConsultaComum::RelogioREP()
{
    return Relogio(QStringLiteral("Consulta de REP"), QStringLiteral("SELECT * FROM REPN"), QString(),
                   QStringLiteral("DESCRICAO"));
}

qint32 TPZ_ConsultaComum::UsuarioREP(const QString &pWhere)
{
    // The clock user has no description of its own here, so the party's RAZAO_SOCIAL is shown. The
    // caller's condition can use the aliases REP and CAD, and the result is REP.ID.
    return Relogio(QStringLiteral("Consulta de USUARIOS REP"),
                   QStringLiteral("SELECT REP.ID,CAD.RAZAO_SOCIAL FROM REPN_USUARIO REP INNER JOIN CADASTRO CAD ON CAD.ID = "
                                  "REP.FK_FUNCIONARIO "),
                   pWhere, QStringLiteral("RAZAO_SOCIAL"));
}

qint32 TPZ_ConsultaComum::HExtraREP()
{
    return Relogio(QStringLiteral("Consulta de TABELA DE HORAS EXTRAS"),
                   QStringLiteral("SELECT ID,DESCRICAO FROM REPN_TABELA_HEXTRA "), QString(), QStringLiteral("DESCRICAO"));
}

qint32 TPZ_ConsultaComum::Departamento()
{
    return Registro(QStringLiteral("Consulta de Departamentos"), QStringLiteral("select * from CADASTRO_DEPARTAMENTO"),
                    QString(), QStringLiteral("DESCRICAO"));
}

qint32 TPZ_ConsultaComum::Funcao()
{
    return Registro(QStringLiteral("Consulta de Funções"), QStringLiteral("select * from CADASTRO_FUNCAO"), QString(),
                    QStringLiteral("DESCRICAO"));
}

qint32 TPZ_ConsultaComum::Documento(const QString &pWhere)
{
    // Ordered by ID, where the other registers in this group are ordered by description.
    return Registro(QStringLiteral("Consulta de Documentos"), QStringLiteral("select * from DOCUMENTO"), pWhere,
                    QStringLiteral("ID"));
}

qint32 TPZ_ConsultaComum::BaseOrigem()
{
    return Registro(QStringLiteral("Consulta de Tipos de Base"), QStringLiteral("select * from REQUISICAO_BASEORIGEM"),
                    QString(), QStringLiteral("DESCRICAO"));
}
