/*
 * Fills one GARE record from an invoice, its ICMS-ST advance and the company's registry, and has
 * TExp_GARE write it to a file. Gerar is the whole path: it refuses a company without CNAE, sets
 * the public members, runs Execute and returns the path. Execute reads the database inside a
 * transaction of its own and exports only after that has ended. GetFileName depends on the file
 * name Execute sets, so it is meaningful only afterwards.
 */
#include "gnre/TOtr_NotaFiscalAntecipacaoSTToGare.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TBaseSistema.h"
#include "TField.h"
#include "gnre/TGNRENota.h"
#include "uT_TipoComumException.h"

QString TOtr_NotaFiscalAntecipacaoSTToGare::CNAEDaEmpresa(qint32 pEmpresaId)
{
    // The inner join leaves out a company whose fiscal row points to no CNAE, so a missing row and
    // a missing code both end as the empty string Gerar tests for.
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pEmpresaId), QStringLiteral("F.FK_CADASTRO"),
                                                        QStringLiteral("CADASTRO_FISCAL F inner join CNAE on (CNAE.ID = F.FK_CNAE)"),
                                                        QStringLiteral("CNAE.CODIGO"), QString(), nullptr, false);
    return v.IsNull() || v.IsEmpty() ? QString() : v.AsString().trimmed();
}

// "A/B" and note 12 give "A_B - Nt Nro - 12.txt". A name that starts with a dot, leading spaces
// aside, has all its dots replaced, not just the first: ".A.B" becomes "_A_B".
QString TOtr_NotaFiscalAntecipacaoSTToGare::NomeArquivo(const QString &pFantasia, const QString &pNroNota)
{
    QString n;
    for (QChar c : pFantasia) {
        const bool lProibido = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
                               c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') ||
                               c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|') ||
                               c.category() == QChar::Other_Control;
        n += lProibido ? QLatin1Char('_') : c;
    }
    // A name of dots alone would name a folder.
    if (n.trimmed().startsWith(QLatin1Char('.')))
        n.replace(QLatin1Char('.'), QLatin1Char('_'));
    return n + QStringLiteral(" - Nt Nro - ") + pNroNota + QStringLiteral(".txt");
}

// NotaFiscal and NotaFiscalAntecipacaoST must be set before the call, since their fields are read
// directly; CNAE is copied as it stands, and checking it is left to Gerar.
void TOtr_NotaFiscalAntecipacaoSTToGare::Execute()
{
    const qint32 lEmpresa = NotaFiscal->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger();
    const QString lNro = NotaFiscal->Campo(QStringLiteral("NRO_NOTA"))->AsString();
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    TGARERec g;
    QString lFantasia;
    t->StartTransaction();
    try {
        TAbsQuery q(t.get());
        // The address expression is built for the alias CadEnd and put into the text at %1, so the
        // alias in the join must keep that name. The inner join on address type 0 returns no row
        // when that address is missing, which is the case the Eof test reports.
        q.SQL().SetText(QStringLiteral("select Cad.FANTASIA, Cad.CNPJ_CPF, Cad.INSCRICAO_RG, Cad.RAZAO_SOCIAL, "
                                       "%1 as ENDERECO, CadEnd.LOGRADOURO, CadEnd.CIDADE, CadEnd.UF, CadEnd.FONE "
                                       "from CADASTRO Cad inner join CADASTRO_ENDERECO CadEnd on "
                                       "(CadEnd.FK_CADASTRO = Cad.ID and CadEnd.TIPO_ENDERECO = 0) "
                                       "where Cad.ID = :CadastroId")
                            .arg(SqlEnderecoGNRE(QStringLiteral("CadEnd"))));
        q.ParamByName(QStringLiteral("CadastroId")).SetAsInteger(lEmpresa);
        q.Open();
        // Without a main address the file would be named after nobody.
        if (q.Eof())
            throw TExceptionValidacao(
                QStringLiteral("A empresa não tem endereço principal cadastrado: informe-o no cadastro de empresa."));
        // Reads the current row of q, so it may be used only between Open and Close.
        const auto T = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        lFantasia = T("FANTASIA").trimmed();
        g.GareTipo = GareTp_ICMS;
        g.ReceitaCodigo = QStringLiteral("063-2");
        g.ContribuinteCNPJ_CPF = T("CNPJ_CPF");
        g.ContribuinteInscricaoEstadual = T("INSCRICAO_RG");
        g.ContribuinteRazaoSocial = T("RAZAO_SOCIAL");
        g.ContribuinteEndereco = T("ENDERECO");
        g.ContribuinteCidade = T("CIDADE");
        g.ContribuinteUF = T("UF");
        g.ContribuinteTelefone = T("FONE");
        q.Close();
        g.CNAE = CNAE;
        const TDateTime lEmissao = NotaFiscal->Campo(QStringLiteral("DATA_EMISSAO"))->AsDateTime();
        g.Observacao = QStringLiteral("Recolhimento por antecipação - Art. 426-A. Ref. a nota ") + lNro +
                       QStringLiteral(" emitida em ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), lEmissao);
        // The invoice's entry or exit date serves as both due date and reference period, while the
        // issue date appears only in the remark.
        g.VencimentoData = NotaFiscal->Campo(QStringLiteral("DATA_SAIDA_ENTRADA"))->AsDateTime();
        g.PeriodoReferencia = g.VencimentoData;
        g.ParcelamentoNumero = 1;
        g.ReceitaValor = NotaFiscalAntecipacaoST->Campo(QStringLiteral("VALOR_RECOLHIDO"))->AsFloat();
        // Inside the try, so a failure in the commit, like one in reading any field above, reaches
        // the rollback and is passed on to the caller.
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    // The file is written with the transaction already closed, so a slow or failing disk holds no
    // database work open. The name must be set before the export runs.
    FGAREExp.FileName = NomeArquivo(lFantasia, lNro);
    FGAREExp.Add(g);
    FGAREExp.Execute();
}

QString TOtr_NotaFiscalAntecipacaoSTToGare::Gerar(TBaseSistema *pNota, TBaseSistema *pAntecipacao)
{
    // Checked before anything else is done, so a refusal leaves no file behind.
    const QString lCNAE = CNAEDaEmpresa(pNota->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger());
    if (lCNAE.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor informe a CNAE no cadastro de empresa !"));
    TOtr_NotaFiscalAntecipacaoSTToGare g;
    g.NotaFiscal = pNota;
    g.NotaFiscalAntecipacaoST = pAntecipacao;
    g.CNAE = lCNAE;
    g.Execute();
    return g.GetFileName();
}
