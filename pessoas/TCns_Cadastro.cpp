/*
 * Builds the SQL text and bound parameters of the party search and of its customer variant.
 * RetornaSQL empties the parameter list, then puts together score, columns, joins, filter and
 * order; the pieces add values through Parametro and write the returned names into the text.
 * Whether a keyword is filled decides the shape: a keyword search is scored and starts from
 * CADASTRO_CHAVE, a field search starts from CADASTRO. TCns_Cliente replaces columns and joins and
 * extends the filter. AtribuirParametros belongs after RetornaSQL, which produces the values.
 */
#include "pessoas/TCns_Cadastro.h"

#include <QRegularExpression>

#include "TAbsQuery.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "enums/TStringFiltro.h"

namespace {

// Puts "and" before the condition unless the filter is still empty, and ignores an empty
// condition. Since "and" binds tighter than "or", a condition holding "or" has to bring its own
// parentheses.
void E(QString &pFiltro, const QString &pCondicao)
{
    if (pCondicao.isEmpty())
        return;
    pFiltro += (pFiltro.isEmpty() ? QString() : QStringLiteral("\nand ")) + pCondicao;
}

}  // namespace

QStringList TCns_Cadastro::SepararChaves(const QString &pTexto)
{
    // Trimming keeps blanks at the ends from making empty pieces. "A, B" still gives three, the
    // middle one empty; PorChaves and Score skip those.
    return pTexto.trimmed().split(QRegularExpression(QStringLiteral("[, ]")));
}

QString TCns_Cadastro::Parametro(const Variant &pValor)
{
    return FParametros.Novo(pValor);
}

bool TCns_Cadastro::PorChaves() const
{
    for (const QString &k : FChaveConsulta)
        if (!k.trimmed().isEmpty())
            return true;
    return false;
}

void TCns_Cadastro::AtribuirParametros(TAbsStatement &pStatement)
{
    FParametros.Atribuir(pStatement);
}

QString TCns_Cadastro::Colunas() const
{
    return QStringLiteral("Cad.*, CadEnd.FONE, CadEnd.CELULAR, CadEnd.CIDADE, CadEnd.CEP, CadEnd.LOGRADOURO, "
                          "CadEnd.BAIRRO, CadEnd.NUMERO, CadEnd.COMPLEMENTO, CadEnd.FAX, CadEnd.CONTATO, CadEnd.UF, "
                          "CadF.MATRICULA, CadF.CTPS, CadF.PIS, CadF.DATA_ADMISSAO, CadEnd.FONE_OUTRO");
}

// The address type is tested in the join, not in the where clause, so a party without such an
// address is still listed. Colunas, Score and the address filters name CadEnd, so an override has
// to keep that alias.
QString TCns_Cadastro::Juncoes() const
{
    return QStringLiteral("left join CADASTRO_FUNCIONARIO CadF on CadF.FK_CADASTRO = Cad.ID\n"
                          "left join CADASTRO_ENDERECO CadEnd on CadEnd.FK_CADASTRO = Cad.ID and CadEnd.TIPO_ENDERECO = 0");
}

// Each keyword adds to one sum: whole words and pieces of the party's keys, the
// exact code, document or registration, e-mails (with an at sign), names, and
// then the billing address's keys.
QString TCns_Cadastro::Score()
{
    // Needs at least one keyword that is not blank, or the result would be "() as CONSULTA", which
    // is not valid SQL; RetornaSQL checks PorChaves first.
    QStringList lTermos;
    QStringList lEndereco;
    for (const QString &lChave : std::as_const(FChaveConsulta)) {
        const QString k = lChave.trimmed().toUpper();
        if (k.isEmpty())
            continue;
        const QString lInteira = Parametro(Variant(QLatin1Char('|') + k + QLatin1Char('|')));
        const QString lPedaco = Parametro(Variant(k));
        // position gives the 1-based place of the match, or 0: for ANA against "|ANA|JOSE|" the
        // terms are 1000 * 1 and 500 * 2, together 2000. coalesce keeps one null column from
        // turning the entire sum into null.
        QString t = QStringLiteral("1000 * position(cast(%1 as varchar(200)) in coalesce(Cad.CHAVE_CONSULTA, '')) + "
                                   "500 * position(cast(%2 as varchar(200)) in coalesce(Cad.CHAVE_CONSULTA, ''))")
                        .arg(lInteira, lPedaco);
        // The case takes its first true branch, so the order of appending is the priority. If the
        // like tests came before the exact names, an exact name would earn 2400000 instead of
        // 7200000.
        QStringList lCasos;
        const QString lDigitos = TPZ_String::GetNumber(k);
        static const QRegularExpression kSoDigitos(QStringLiteral("^\\d+$"));
        // toInt returns 0 for a number beyond 32 bits, so a bare 11122233344 compares the ID with
        // 0 in this branch.
        if (kSoDigitos.match(k).hasMatch() && k.size() < 12)
            lCasos << QStringLiteral("when Cad.ID = %1 then 8100000").arg(Parametro(Variant(k.toInt())));
        // The length is that of the text as typed: 111.222.333-44 holds 11 digits in 14 characters
        // and passes, punctuation included.
        if (lDigitos.size() > 10 && k.size() <= 14)
            lCasos << QStringLiteral("when Cad.CNPJ_CPF = %1 then 8100000").arg(Parametro(Variant(k)));
        if (lDigitos.size() > 5)
            lCasos << QStringLiteral("when Cad.INSCRICAO_RG = %1 then 8100000").arg(Parametro(Variant(k)));
        if (k.contains(QLatin1Char('@'))) {
            const QString lLike = Parametro(Variant(QLatin1Char('%') + k + QLatin1Char('%')));
            lCasos << QStringLiteral("when upper(Cad.E_MAIL) like %1 then 2400000").arg(lLike)
                   << QStringLiteral("when upper(Cad.E_MAIL_ALTERNATIVO) like %1 then 2400000").arg(lLike);
        }
        lCasos << QStringLiteral("when upper(trim(Cad.FANTASIA)) = %1 then 7200000").arg(lPedaco)
               << QStringLiteral("when upper(trim(Cad.RAZAO_SOCIAL)) = %1 then 7200000").arg(lPedaco);
        const QString lLike = Parametro(Variant(QLatin1Char('%') + k + QLatin1Char('%')));
        lCasos << QStringLiteral("when upper(Cad.FANTASIA) like %1 then 2400000").arg(lLike)
               << QStringLiteral("when upper(Cad.RAZAO_SOCIAL) like %1 then 2400000").arg(lLike);
        t += QStringLiteral(" + case ") + lCasos.join(QLatin1Char(' ')) + QStringLiteral(" else 0 end");
        lTermos << t;
        lEndereco << QStringLiteral("300 * position(cast(%1 as varchar(200)) in coalesce(CadEnd.CHAVE_CONSULTA, '')) + "
                                    "75 * position(cast(%2 as varchar(200)) in coalesce(CadEnd.CHAVE_CONSULTA, ''))")
                         .arg(lInteira, lPedaco);
    }
    return QStringLiteral("(") + (lTermos + lEndereco).join(QStringLiteral(" + ")) + QStringLiteral(") as CONSULTA");
}

// The keywords in groups split by "OU" or ";": a group's keywords all match, any group does.
QString TCns_Cadastro::FiltroChaves()
{
    QList<QStringList> lGrupos;
    for (const QStringList &lGrupo : TParametrosPesquisa::GruposChaves(FChaveConsulta)) {
        QStringList g;
        // The search row holds the party's keys and its billing address's.
        for (const QString &k : lGrupo)
            g << QStringLiteral("CadK.CHAVE like %1").arg(Parametro(Variant(QLatin1Char('%') + k.toUpper() + QLatin1Char('%'))));
        lGrupos << g;
    }
    // Empty groups are dropped, since "()" would break the statement. The outer parentheses added
    // below make the status test apply to every group; without them it would bind only to the last
    // one.
    QStringList lOu;
    for (const QStringList &g : std::as_const(lGrupos))
        if (!g.isEmpty())
            lOu << QStringLiteral("(") + g.join(QStringLiteral(" and ")) + QStringLiteral(")");
    if (lOu.isEmpty())
        return QStringLiteral("Cad.STATUS = 1");
    return QStringLiteral("(") + lOu.join(QStringLiteral(" or ")) + QStringLiteral(")\nand Cad.STATUS = 1");
}

QString TCns_Cadastro::FiltroCampos()
{
    QString f;
    if (!FFones.trimmed().isEmpty()) {
        const QString p = Parametro(Variant(QLatin1Char('%') + FFones.trimmed() + QLatin1Char('%')));
        // The digits are cut from fixed places: (11)98765-4321 gives 11, 98765 and 4321, and "(11)
        // 3456-7890" gives 11, 3456 once trimmed, and 7890. The typed text is therefore matched
        // against bare digits.
        QStringList lFones;
        for (const char *c : {"FONE", "CELULAR", "FAX", "FONE_OUTRO"})
            lFones << QStringLiteral("(trim(substring(CadEnd.%1 from 2 for 2)) || trim(substring(CadEnd.%1 from 5 for 5)) || "
                                     "trim(substring(CadEnd.%1 from 11 for 4))) like %2")
                          .arg(QLatin1String(c), p);
        E(f, QStringLiteral("(") + lFones.join(QStringLiteral(" or ")) + QStringLiteral(")"));
    }
    if (FID != 0)
        E(f, QStringLiteral("Cad.ID = %1").arg(Parametro(Variant(FID))));
    if (!FRazao.trimmed().isEmpty()) {
        const QString r = FRazao.trimmed();
        // A type other than the three named ones searches anywhere in the name, even a number
        // without an enumerator that DefinirFiltro cast.
        switch (FRazaoTipo) {
        case IgualA:
            E(f, QStringLiteral("Cad.RAZAO_SOCIAL = %1").arg(Parametro(Variant(r))));
            break;
        case IniciaCom:
            // STARTING WITH keeps the name's index in use, where LIKE with a parameter would not.
            E(f, QStringLiteral("Cad.RAZAO_SOCIAL starting with %1").arg(Parametro(Variant(r))));
            break;
        case TerminaCom:
            E(f, QStringLiteral("Cad.RAZAO_SOCIAL like %1").arg(Parametro(Variant(QLatin1Char('%') + r))));
            break;
        default:
            E(f, QStringLiteral("Cad.RAZAO_SOCIAL like %1").arg(Parametro(Variant(QLatin1Char('%') + r + QLatin1Char('%')))));
        }
    }
    // From here to the end of the method this name hides the TStringFiltro value that LimpaFiltro
    // assigns. Blank values add no condition.
    const auto Contem = [&](const QString &pColuna, const QString &pValor) {
        if (!pValor.trimmed().isEmpty())
            E(f, QStringLiteral("%1 like %2").arg(pColuna, Parametro(Variant(QLatin1Char('%') + pValor.trimmed() + QLatin1Char('%')))));
    };
    Contem(QStringLiteral("Cad.FANTASIA"), FFantasia);
    if (!FCNPJ_CPF.trimmed().isEmpty()) {
        // What reduces to 11 or 14 characters is taken as a complete document and searched with
        // its mask; other lengths are searched as typed, so a fragment can match inside a number.
        const QString lDigitos = TPZ_String::GetNumbersAndLetters(FCNPJ_CPF);
        Contem(QStringLiteral("Cad.CNPJ_CPF"), lDigitos.size() == 11 || lDigitos.size() == 14
                                                   ? TPZ_Validacao::CNPJ_CPFSetMask(lDigitos)
                                                   : FCNPJ_CPF);
    }
    Contem(QStringLiteral("CadEnd.CIDADE"), FCidade);
    Contem(QStringLiteral("CadEnd.LOGRADOURO"), FLogradouro);
    if (!FUF.trimmed().isEmpty())
        E(f, QStringLiteral("CadEnd.UF = %1").arg(Parametro(Variant(FUF.trimmed()))));
    if (FStatus == 1 || FStatus == 2)
        E(f, QStringLiteral("Cad.STATUS = %1").arg(FStatus));
    return f;
}

QString TCns_Cadastro::FiltroVendedores()
{
    QString f;
    if (FRepresentanteID != 0) {
        // One parameter name stands twice in the condition. The three seller filters add up, so
        // each one that is set has to match.
        const QString p = Parametro(Variant(FRepresentanteID));
        E(f, QStringLiteral("(Cad.FK_VENDEDOR = %1 or Cad.FK_REPRESENTANTE = %1)").arg(p));
    }
    if (FVendedorInternoID != 0)
        E(f, QStringLiteral("Cad.FK_VENDEDOR = %1").arg(Parametro(Variant(FVendedorInternoID))));
    if (FVendedorExternoID != 0)
        E(f, QStringLiteral("Cad.FK_REPRESENTANTE = %1").arg(Parametro(Variant(FVendedorExternoID))));
    return f;
}

QString TCns_Cadastro::RetornaFiltro()
{
    // Field filters are ignored while a keyword is filled; seller filters apply to both searches.
    // Called alone, this appends to the existing parameters, because RetornaSQL does the clearing.
    QString f = PorChaves() ? FiltroChaves() : FiltroCampos();
    E(f, FiltroVendedores());
    return f;
}

QString TCns_Cadastro::RetornaSQL()
{
    // Has to come before Score and RetornaFiltro, which add parameters; clearing later would leave
    // names in the text without values.
    FParametros.Limpar();
    // RetornaFiltro asks PorChaves again, so FChaveConsulta must not change in between: the CadK
    // conditions need the CADASTRO_CHAVE source chosen below.
    const bool lChaves = PorChaves();
    const QString lScore = lChaves ? Score() + QStringLiteral(", ") : QString();
    const QString lFiltro = RetornaFiltro();
    // The keyword search drives from the narrow search rows (a left join keeps that order whatever the
    // parameters), the field search from the parties.
    const QString lDe = lChaves ? QStringLiteral("from CADASTRO_CHAVE CadK\nleft join CADASTRO Cad on Cad.ID = CadK.FK_CADASTRO\n")
                                : QStringLiteral("from CADASTRO Cad\n");
    // The score has to stay the first column, because "order by 1" sorts by position. FOrdem
    // counts only in the field search.
    return QStringLiteral("select ") + lScore + Colunas() + QLatin1Char('\n') + lDe + Juncoes()
           + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro)
           + (lChaves ? QStringLiteral("\norder by 1 desc, Cad.RAZAO_SOCIAL")
                      : FOrdem == 1 ? QStringLiteral("\norder by Cad.ID") : QStringLiteral("\norder by Cad.RAZAO_SOCIAL"));
}

void TCns_Cadastro::LimpaFiltro()
{
    FChaveConsulta.clear();
    FID = 0;
    FRazao.clear();
    FRazaoTipo = Contem;
    FFantasia.clear();
    FCNPJ_CPF.clear();
    FCidade.clear();
    FLogradouro.clear();
    FUF.clear();
    FFones.clear();
    FStatus = 255;
    FOrdem = 0;
    FRepresentanteID = FVendedorInternoID = FVendedorExternoID = 0;
}

void TCns_Cadastro::DefinirFiltro(const QString &pFiltro, const QString &pValor)
{
    // RetornaFiltro prefers keywords, so one left over would make the new field filter have no
    // effect. Names passed on to TBasePesquisa clear them too.
    FChaveConsulta.clear();
    const auto Eh = [&pFiltro](const char *n) { return pFiltro == QLatin1String(n); };
    // Text that is not a number becomes 0, which means no filter for ID, both statuses for STATUS
    // and name order for ORDEM.
    if (Eh("ID"))
        FID = pValor.toInt();
    else if (Eh("RAZAO"))
        FRazao = pValor;
    else if (Eh("RAZAO_TIPO"))
        FRazaoTipo = TStringFiltro(qMax(0, pValor.toInt()));
    else if (Eh("FANTASIA"))
        FFantasia = pValor;
    else if (Eh("CNPJ_CPF"))
        FCNPJ_CPF = pValor;
    else if (Eh("CIDADE"))
        FCidade = pValor;
    else if (Eh("LOGRADOURO"))
        FLogradouro = pValor;
    else if (Eh("UF"))
        FUF = pValor;
    else if (Eh("FONES"))
        FFones = pValor;
    else if (Eh("STATUS"))
        FStatus = pValor.toInt();
    else if (Eh("ORDEM"))
        FOrdem = qMax(0, pValor.toInt());
    else
        TBasePesquisa::DefinirFiltro(pFiltro, pValor);
}

QString TCns_Cliente::Colunas() const
{
    // NEGATIVADO follows the newest CADASTRO_NEGATIVACAO row, and coalesce supplies N when there
    // is none. REVISAO_NECESSARIA is N at 30 days after approval and S at 31; a null approval date
    // gives N, because the comparison is not true.
    return QStringLiteral("Cad.*, CadEnd.FONE, CadEnd.CELULAR, CadEnd.WHATSAPP, CadEnd.CIDADE, CadEnd.UF, "
                          "Reg.DESCRICAO as DESCRICAO_REGIAO, "
                          "coalesce((select first 1 case when N.OPERACAO = 0 then 'S' else 'N' end from "
                          "CADASTRO_NEGATIVACAO N where N.FK_CADASTRO = Cad.ID order by N.DATA_HORA desc), 'N') as NEGATIVADO, "
                          "case when datediff(day from Cad.DATA_HORA_APROVACAO to current_date) > 30 then 'S' else 'N' end "
                          "as REVISAO_NECESSARIA");
}

QString TCns_Cliente::Juncoes() const
{
    // A customer without a billing address is not listed (the filter asks for the address). Written as
    // a left join so that the parties drive the plan: the name's index finds them, where an inner join
    // lets the optimizer scan every address first.
    return QStringLiteral("left join REGIAO Reg on Reg.ID = Cad.FK_REGIAO\n"
                          "left join CADASTRO_ENDERECO CadEnd on CadEnd.FK_CADASTRO = Cad.ID and CadEnd.TIPO_ENDERECO = 0");
}

QString TCns_Cliente::RetornaFiltro()
{
    QString f = TCns_Cadastro::RetornaFiltro();
    E(f, QStringLiteral("CadEnd.ID is not null"));
    // The flag's index (two values) must not win over the name's.
    if (!FFiltro)
        E(f, QStringLiteral("Cad.CHK_CLIENTE || '' = 'S'"));
    // A keyword search stops here, with the address and customer conditions above but none of the
    // filters below.
    if (PorChaves())
        return f;
    // Two dates give an inclusive range, a single one just that day. The cast drops the time, so a
    // registration at 15:00 on the final day still counts.
    const auto Datas = [&](const QString &pColuna, TDateTime pIni, TDateTime pFim) {
        if (pIni != 0 && pFim != 0)
            E(f, QStringLiteral("cast(%1 as date) between %2 and %3")
                     .arg(pColuna, Parametro(Variant::FromDate(pIni)), Parametro(Variant::FromDate(pFim))));
        else if (pIni != 0 || pFim != 0)
            E(f, QStringLiteral("cast(%1 as date) = %2").arg(pColuna, Parametro(Variant::FromDate(pIni != 0 ? pIni : pFim))));
    };
    Datas(QStringLiteral("Cad.DATA_CADASTRO"), FDataCadastroIni, FDataCadastroFim);
    if (FIcms >= 1 && FIcms <= 3)
        E(f, QStringLiteral("Cad.CONTRIBUINTE_ICMS = %1").arg(FIcms == 3 ? 9 : FIcms));
    if (FPessoaTipo == 0 || FPessoaTipo == 1)
        E(f, QStringLiteral("Cad.FISICA_JURIDICA = '%1'").arg(FPessoaTipo == 0 ? QLatin1Char('J') : QLatin1Char('F')));
    const QString lTelefone = TPZ_String::GetNumber(FTelefone);
    if (!lTelefone.isEmpty()) {
        const QString p = Parametro(Variant(QLatin1Char('%') + lTelefone + QLatin1Char('%')));
        // Brackets, hyphens and blanks are removed from the column, so (11) 98765-4321 is compared
        // as 11987654321 whatever its spacing, unlike the fixed places of the FFones filter.
        QStringList lFones;
        for (const char *c : {"FONE", "CELULAR", "FONE_OUTRO", "WHATSAPP"})
            lFones << QStringLiteral("replace(replace(replace(replace(CadEnd.%1, '(', ''), ')', ''), '-', ''), ' ', '') like %2")
                          .arg(QLatin1String(c), p);
        E(f, QStringLiteral("(") + lFones.join(QStringLiteral(" or ")) + QStringLiteral(")"));
    }
    return f;
}

void TCns_Cliente::LimpaFiltro()
{
    TCns_Cadastro::LimpaFiltro();
    FFiltro = false;
    FDataCadastroIni = FDataCadastroFim = 0;
    FPessoaTipo = 255;
    FTelefone.clear();
}
