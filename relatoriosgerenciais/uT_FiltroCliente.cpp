/*
 * Turns the customer filters held by the object into the condition text and subtitle of a report.
 * The caller passes the clauses its statement supports, and Montar walks them in that order,
 * letting TPZ_DataBase add each condition to one shared string. A filter left at its neutral value
 * adds nothing, and a filter that is set but not listed is ignored. The conditions name aliases
 * such as Cad, Ende, REG and REP, so the caller's statement must define those its clauses use.
 */
#include "relatoriosgerenciais/uT_FiltroCliente.h"

#include "TPZ_DataBase.h"

namespace {

// Indexed directly by FStatus, so the order of the names must follow the codes 0 to 2.
const char *const kStatus[] = {"Indefinidos", "Ativos", "Inativos"};
// The ICMS contributor kinds, by their position on the screen's list.
constexpr int kContribuinte[] = {1, 2, 9};

}  // namespace

// Zero marks a date that was not given. Both bounds are needed and must be in order; equal bounds
// are accepted as a period of one day.
bool TFiltroCliente::TemPeriodo() const
{
    return FDataIni > 0 && FDataFim > 0 && FDataIni <= FDataFim;
}

TFiltroCliente::TResultado TFiltroCliente::Montar(std::span<const TClausula> pClausulas) const
{
    return Montar(pClausulas, TEstiloNotas());
}

TFiltroCliente::TResultado TFiltroCliente::Montar(std::span<const TClausula> pClausulas,
                                                  const TEstiloNotas &pEstilo) const
{
    TResultado r;
    QString &f = r.Filtro;
    // Holds a reference to r.Filtro, so each call extends the same text that is returned at the
    // end.
    const auto Nro = [&f](const char *pCampo, qint32 pValor) {
        TPZ_DataBase::FiltraNro(f, QLatin1String(pCampo), double(pValor), TNumericoFiltro::Igual);
    };
    // The list decides the order of both the conditions and the subtitle parts. A clause listed
    // twice would also write its subtitle twice.
    for (const TClausula c : pClausulas) {
        switch (c) {
        case TClausula::Periodo:
        case TClausula::PeriodoSemCast:
            if (TemPeriodo()) {
                // The cast drops the time of day from the column, so a customer registered on the
                // afternoon of the last day still falls within the period. PeriodoSemCast compares
                // the column as it is stored.
                TPZ_DataBase::FiltraData(f,
                                         c == TClausula::Periodo ? QStringLiteral("cast(Cad.DATA_CADASTRO as date)")
                                                                 : QStringLiteral("Cad.DATA_CADASTRO"),
                                         FDataIni, FDataFim);
                r.Periodo = QStringLiteral("Período de ") + DateToStr(FDataIni) + QStringLiteral(" à ") +
                            DateToStr(FDataFim);
            }
            break;
        case TClausula::Status:
            // Zero is a real status here, so "no filter" is any value outside 0 to 2. The check
            // also keeps the kStatus index within bounds.
            if (FStatus >= 0 && FStatus <= 2) {
                Nro("Cad.STATUS", FStatus);
                r.SubTitulo += QLatin1String(pEstilo.Status) + QLatin1String(kStatus[FStatus]);
            }
            break;
        case TClausula::Codigo:
            // For record ids zero means no choice, as in the other id clauses below.
            if (FCodigo != 0)
                Nro("Cad.ID", FCodigo);
            break;
        case TClausula::Vendedor:
            if (FVendedor != 0)
                Nro("Cad.FK_VENDEDOR", FVendedor);
            break;
        case TClausula::VendedorExterno:
            if (FVendedorExterno != 0)
                Nro("Cad.FK_REPRESENTANTE", FVendedorExterno);
            break;
        case TClausula::Regiao:
            if (FRegiaoMacro != 0)
                Nro("REG.ID", FRegiaoMacro);
            break;
        case TClausula::Bairro:
            if (!FBairro.trimmed().isEmpty()) {
                // The match loosens or tightens with the field: a district by its beginning, a
                // city by any part of its name, and UF by equality.
                TPZ_DataBase::FiltraStr(f, QStringLiteral("Ende.Bairro"), FBairro, TStringFiltro::IniciaCom);
                r.SubTitulo += QLatin1String(pEstilo.Local) + FBairro;
            }
            break;
        case TClausula::Cidade:
            if (!FCidade.trimmed().isEmpty()) {
                TPZ_DataBase::FiltraStr(f, QStringLiteral("Ende.Cidade"), FCidade, TStringFiltro::Contem);
                r.SubTitulo += QLatin1String(pEstilo.Local) + FCidade;
            }
            break;
        case TClausula::UF:
            if (!FUF.trimmed().isEmpty()) {
                TPZ_DataBase::FiltraStr(f, QStringLiteral("Ende.UF"), FUF, TStringFiltro::IgualA);
                r.SubTitulo += QLatin1String(pEstilo.Local) + FUF;
            }
            break;
        case TClausula::DDD:
            if (!FDDD.trimmed().isEmpty()) {
                // Any address of the customer counts; phones keep the area code in parentheses first.
                QString lFones;
                // Position 2 skips the opening parenthesis, so "(11) 5555" gives "11". The last
                // argument is true only for the first field, while lFones is still empty.
                for (const char *lCampo : {"FONE", "FONE_OUTRO", "CELULAR"})
                    TPZ_DataBase::FiltraStr(lFones, QStringLiteral("substring(CE.%1 from 2 for 2)").arg(QLatin1String(lCampo)),
                                            FDDD, lFones.isEmpty());
                // The phone tests are collected apart and wrapped in their own parentheses, so
                // that they stay bound to the addresses of this one customer.
                TPZ_DataBase::Filtro(f, QStringLiteral("EXISTS (SELECT 1 FROM CADASTRO_ENDERECO CE WHERE "
                                                       "CE.FK_CADASTRO = CAD.ID AND (") +
                                            lFones + QStringLiteral("))"));
                r.SubTitulo += QStringLiteral(", DDD ") + FDDD;
            }
            break;
        case TClausula::RamoAtividade:
            if (FRamoAtividade != 0)
                Nro("CAD.FK_CAD_RAMO_ATIVIDADE", FRamoAtividade);
            break;
        case TClausula::Pessoa:
            // 0 selects J and 1 selects F; any other value leaves both kinds in.
            if (FPessoa == 0 || FPessoa == 1)
                TPZ_DataBase::FiltraStr(f, QStringLiteral("CAD.FISICA_JURIDICA"),
                                        FPessoa == 0 ? QStringLiteral("J") : QStringLiteral("F"));
            break;
        case TClausula::AprovadoSite:
            // Choice 1 looks for the stored value -1 and choice 2 for 0.
            if (FAprovadoSite == 1 || FAprovadoSite == 2)
                Nro("CAD.SITE_APPROVED", FAprovadoSite == 1 ? -1 : 0);
            break;
        case TClausula::Convenio:
            if (FConvenio != 0)
                Nro("CC.FK_EMPREGO", FConvenio);
            break;
        case TClausula::Icms:
            // The screen positions start at 1 and the table at 0, so position 3 reads
            // kContribuinte[2], which is 9. Values outside 1 to 3 must not reach the index.
            if (FIcms >= 1 && FIcms <= 3)
                Nro("Cad.CONTRIBUINTE_ICMS", kContribuinte[FIcms - 1]);
            break;
        case TClausula::TpConsulta:
            // Choice 1 keeps the customers marked N and choice 2 those marked S; other values do
            // not filter.
            if (FTpConsulta == 1 || FTpConsulta == 2)
                TPZ_DataBase::FiltraStr(f, QStringLiteral("Cad.CHK_ECOMMERCE"),
                                        FTpConsulta == 1 ? QStringLiteral("N") : QStringLiteral("S"));
            break;
        case TClausula::Grupos:
            if (!FGrupoIDs.isEmpty())
                TPZ_DataBase::FiltraNros(f, QStringLiteral("Ints.FK_PRODUTO_GRUPO"), FGrupoIDs);
            break;
        case TClausula::SubGrupos:
            if (!FSubGrupoIDs.isEmpty())
                TPZ_DataBase::FiltraNros(f, QStringLiteral("Ints.FK_PRODUTO_SUBGRUPO"), FSubGrupoIDs);
            break;
        case TClausula::RegApuracao:
            // The neutral value is 5 and not zero, so a regime of 0 does filter.
            if (FRegApuracao != 5)
                TPZ_DataBase::FiltraNros(f, QStringLiteral("Cad.REGIME_APURACAO_ICMS"), TArrayOfInteger{FRegApuracao});
            break;
        case TClausula::Empresa:
            if (FEmpresaID != 0)
                Nro("Cad.FK_EMPRESA", FEmpresaID);
            break;
        case TClausula::Representante:
            if (FRepresentante != 0)
                Nro("REP.ID", FRepresentante);
            break;
        case TClausula::TipoVendedor:
            // Here 255 stands for any type, which leaves 0 usable as a real one.
            if (FTipoVendedor != 255)
                Nro("REP.TIPO_VENDEDOR", FTipoVendedor);
            break;
        }
    }
    return r;
}
