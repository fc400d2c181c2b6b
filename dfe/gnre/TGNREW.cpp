/*
 * Turns one TGNRE into the text of a TDadosGNRE element, in layout 1.00 or 2.00. GerarXml starts a
 * new generator, picks the layout by Versao and returns true when no alert was collected. Both
 * layouts write their elements in a set order into that generator and share GerarDocumento for
 * CNPJ and CPF numbers and GerarReferencia for the reference period. The guide is held by
 * reference and only read here, so it must outlive the writer. The text and the alerts can be
 * taken from Gerador() after GerarXml.
 */
#include "dfe/gnre/TGNREW.h"

#include "dznAuxiliar.h"

namespace {

// Endings for the field descriptions passed with each value; each starts with a blank so that it
// joins a name directly: kUF + kEmitente gives "Sigla da UF Emitente".
const QString kFavorecida = QStringLiteral(" Favorecida");
const QString kEmitente = QStringLiteral(" Emitente");
const QString kDestinatario = QStringLiteral(" Destinatário");
const QString kUF = QStringLiteral("Sigla da UF");
const QString kIE = QStringLiteral("Inscrição Estadual");
const QString kMunicipio = QStringLiteral("Código IBGE do município");

// The amounts of a layout 2.00 item, in the order they are written.
struct TValorTipado {
    const char *tipo;
    // A pointer to member, so one table serves every guide and is read against the one being
    // written.
    Currency TGNRE::*campo;
};
// GerarVersao2 skips a row whose amount is not positive, so a guide with only c10_valorTotal
// writes a single valor, with tipo 21.
const TValorTipado kValores[] = {
    {"11", &TGNRE::c06_valorPrincipal}, {"12", &TGNRE::ValorFECP},      {"21", &TGNRE::c10_valorTotal},
    {"22", &TGNRE::TotalFECP},          {"31", &TGNRE::MultaICMS},      {"32", &TGNRE::MultaFECP},
    {"41", &TGNRE::JurosICMS},          {"42", &TGNRE::JurosFECP},      {"51", &TGNRE::AtualMonetICMS},
    {"52", &TGNRE::AtualMonetFECP},
};

// Decides whether the reference group is opened at all. Zero is a real periodo, so only a negative
// one counts as not given; for ano and parcela zero means not given. A reference with periodo -1,
// no mes, ano 2024 and parcela 0 opens the group with ano alone inside.
bool ReferenciaInformada(const TReferencia &R)
{
    return R.periodo >= 0 || !R.mes.isEmpty() || R.ano > 0 || R.parcela > 0;
}

} // namespace

// The generator exists from the start so that a caller can set its options before GerarXml, which
// carries them over.
TGNREW::TGNREW(TGNRE &AGNRE) : FGNRE(AGNRE), FGerador(std::make_unique<TGerador>()) {}

bool TGNREW::GerarXml()
{
    // A fresh generator with the same options: the generator keeps the path of a group
    // opened with attributes (the 2.00 root) after it closes, so one used for guide after
    // guide grew that path without end and named closed groups in its alerts.
    auto novo = std::make_unique<TGerador>();
    // The options must be copied before the next assignment destroys the old generator. A
    // reference kept from Gerador() before this call is no longer valid after it.
    novo->Opcoes() = FGerador->Opcoes();
    FGerador = std::move(novo);
    // Any value but ve100 gets layout 2.00.
    if (Versao == ve100)
        GerarVersao1();
    else
        GerarVersao2();
    return FGerador->ListaDeAlertas.isEmpty();
}

// The number is checked without its tags but written as given: the alert tells the caller.
void TGNREW::GerarDocumento(const QString &ANumero, int ATipo, const QString &AParte)
{
    // Only type 1 selects CNPJ; any other value, 0 included, is written as CPF.
    const bool cnpj = ATipo == 1;
    const QString tag = cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    const QString descricao = (cnpj ? QStringLiteral("CNPJ(MF)") : QStringLiteral("CPF")) + AParte;
    QString copia = ANumero;
    copia.remove(QLatin1Char('<') + tag + QLatin1Char('>')).remove(QStringLiteral("</") + tag + QLatin1Char('>'));
    if (!(cnpj ? CNPJValidoAux(copia) : CPFValidoAux(copia)))
        FGerador->wAlerta(QString(), tag, descricao, QStringLiteral("Conteúdo inválido"));
    // Minimum and maximum are equal because both numbers have a fixed length.
    const int tamanho = cnpj ? 14 : 11;
    FGerador->wCampo(tcStr, QString(), tag, tamanho, tamanho, 1, ANumero, descricao);
}

// Serves both layouts, which differ in the group name and in how mes, ano and parcela are tested
// and written. When ReferenciaInformada finds no value nothing is written, not even an empty
// group.
void TGNREW::GerarReferencia(bool AVersao1)
{
    const TReferencia &r = FGNRE.referencia;
    if (!ReferenciaInformada(r))
        return;
    TGerador &g = *FGerador;
    g.wGrupo(AVersao1 ? QStringLiteral("c05_referencia") : QStringLiteral("referencia"));
    if (r.periodo >= 0)
        g.wCampo(tcInt, QString(), QStringLiteral("periodo"), 1, 1, 1, r.periodo);
    if (!r.mes.isEmpty()) {
        if (AVersao1) {
            // Layout 1.00 takes the month as a number: "03" becomes 3, and text that is no number
            // goes to wCampo as 0.
            bool ok = false;
            const int mes = r.mes.trimmed().toInt(&ok);
            g.wCampo(tcInt, QString(), QStringLiteral("mes"), 2, 2, 1, ok ? mes : 0);
        } else {
            // Layout 2.00 passes the month on as text, unchanged.
            g.wCampo(tcStr, QString(), QStringLiteral("mes"), 2, 2, 0, r.mes);
        }
    }
    // Zero is left out in both layouts; a negative value is left out only in 1.00. The same holds
    // for parcela below.
    if (AVersao1 ? r.ano > 0 : r.ano != 0)
        g.wCampo(tcInt, QString(), QStringLiteral("ano"), 4, 4, AVersao1 ? 1 : 0, r.ano);
    if (AVersao1 ? r.parcela > 0 : r.parcela != 0)
        g.wCampo(tcInt, QString(), QStringLiteral("parcela"), 1, 3, AVersao1 ? 1 : 0, r.parcela);
    g.wGrupo(AVersao1 ? QStringLiteral("/c05_referencia") : QStringLiteral("/referencia"));
}

// Most fields go through the three helpers below, which drop a value that was not given before
// wCampo sees it. c01_UfFavorecida, c02_receita and c14_dataVencimento bypass them and are passed
// on even when empty or zero.
void TGNREW::GerarVersao1()
{
    TGerador &g = *FGerador;
    const TGNRE &n = FGNRE;
    auto texto = [&g](const char *ATag, int AMin, int AMax, const QString &AValor, const QString &ADescricao = QString()) {
        if (!AValor.isEmpty())
            g.wCampo(tcStr, QString(), QLatin1String(ATag), AMin, AMax, 1, AValor, ADescricao);
    };
    // Zero and negative numbers count as not given, for integers here and for amounts in the next
    // helper.
    auto inteiro = [&g](const char *ATag, int AMin, int AMax, int AValor) {
        if (AValor > 0)
            g.wCampo(tcInt, QString(), QLatin1String(ATag), AMin, AMax, 1, AValor);
    };
    auto valor = [&g](const char *ATag, Currency AValor) {
        if (AValor > Currency(0))
            g.wCampo(tcDe2, QString(), QLatin1String(ATag), 1, 15, 1, AValor);
    };

    g.wGrupo(QStringLiteral("TDadosGNRE"));
    g.wCampo(tcStr, QString(), QStringLiteral("c01_UfFavorecida"), 2, 2, 1, n.c01_UfFavorecida, kUF + kFavorecida);
    g.wCampo(tcInt, QString(), QStringLiteral("c02_receita"), 6, 6, 1, n.c02_receita);
    inteiro("c25_detalhamentoReceita", 6, 6, n.c25_detalhamentoReceita);
    inteiro("c26_produto", 1, 4, n.c26_produto);
    inteiro("c27_tipoIdentificacaoEmitente", 1, 1, n.c27_tipoIdentificacaoEmitente);
    // The group holds just the CNPJ or CPF element, and c27_tipoIdentificacaoEmitente decides
    // which of the two. The recipient's group further down works the same way with c34.
    if (!n.c03_idContribuinteEmitente.isEmpty()) {
        g.wGrupo(QStringLiteral("c03_idContribuinteEmitente"));
        GerarDocumento(n.c03_idContribuinteEmitente, n.c27_tipoIdentificacaoEmitente, kEmitente);
        g.wGrupo(QStringLiteral("/c03_idContribuinteEmitente"));
    }
    inteiro("c28_tipoDocOrigem", 2, 2, n.c28_tipoDocOrigem);
    texto("c04_docOrigem", 1, 18, n.c04_docOrigem);
    valor("c06_valorPrincipal", n.c06_valorPrincipal);
    valor("c10_valorTotal", n.c10_valorTotal);
    g.wCampo(tcDat, QString(), QStringLiteral("c14_dataVencimento"), 10, 10, 1, n.c14_dataVencimento);
    texto("c15_convenio", 1, 30, n.c15_convenio);
    texto("c16_razaoSocialEmitente", 1, 60, n.c16_razaoSocialEmitente);
    texto("c17_inscricaoEstadualEmitente", 2, 16, n.c17_inscricaoEstadualEmitente, kIE + kEmitente);
    texto("c18_enderecoEmitente", 1, 60, n.c18_enderecoEmitente);
    texto("c19_municipioEmitente", 1, 5, n.c19_municipioEmitente, kMunicipio + kEmitente);
    texto("c20_ufEnderecoEmitente", 2, 2, n.c20_ufEnderecoEmitente, kUF + kEmitente);
    texto("c21_cepEmitente", 8, 8, n.c21_cepEmitente, QStringLiteral("CEP") + kEmitente);
    texto("c22_telefoneEmitente", 6, 11, n.c22_telefoneEmitente, QStringLiteral("Telefone") + kEmitente);
    inteiro("c34_tipoIdentificacaoDestinatario", 1, 1, n.c34_tipoIdentificacaoDestinatario);
    if (!n.c35_idContribuinteDestinatario.isEmpty()) {
        g.wGrupo(QStringLiteral("c35_idContribuinteDestinatario"));
        GerarDocumento(n.c35_idContribuinteDestinatario, n.c34_tipoIdentificacaoDestinatario, kDestinatario);
        g.wGrupo(QStringLiteral("/c35_idContribuinteDestinatario"));
    }
    texto("c36_inscricaoEstadualDestinatario", 2, 16, n.c36_inscricaoEstadualDestinatario, kIE + kDestinatario);
    texto("c37_razaoSocialDestinatario", 1, 60, n.c37_razaoSocialDestinatario,
          QStringLiteral("Razão social ou Nome") + kDestinatario);
    texto("c38_municipioDestinatario", 1, 5, n.c38_municipioDestinatario, kMunicipio + kDestinatario);
    // Zero stands for no date, and the element is then left out, unlike the due date above.
    if (n.c33_dataPagamento != 0)
        g.wCampo(tcDat, QString(), QStringLiteral("c33_dataPagamento"), 10, 10, 0, n.c33_dataPagamento);
    GerarReferencia(true);
    // The wrapper is opened only when there is an item, so the XML carries no empty
    // c39_camposExtras.
    if (n.camposExtras.Count() > 0) {
        g.wGrupo(QStringLiteral("c39_camposExtras"));
        for (const TCampoExtraCollectionItem &item : n.camposExtras) {
            g.wGrupo(QStringLiteral("campoExtra"));
            g.wCampo(tcInt, QString(), QStringLiteral("codigo"), 1, 3, 1, item.CampoExtra.codigo);
            // Layout 1.00 alone carries the type of an extra field; GerarVersao2 leaves it out.
            g.wCampo(tcStr, QString(), QStringLiteral("tipo"), 1, 1, 1, item.CampoExtra.tipo);
            g.wCampo(tcStr, QString(), QStringLiteral("valor"), 1, 100, 1, item.CampoExtra.valor);
            g.wGrupo(QStringLiteral("/campoExtra"));
        }
        g.wGrupo(QStringLiteral("/c39_camposExtras"));
    }
    texto("c42_identificadorGuia", 1, 10, n.c42_identificadorGuia);
    g.wGrupo(QStringLiteral("/TDadosGNRE"));
}

// Writes the guide in nested groups with exactly one item. Some 1.00 elements change form: the
// document type becomes an attribute of documentoOrigem, and the amounts become typed valor
// elements followed, after the item, by a computed total.
void TGNREW::GerarVersao2()
{
    TGerador &g = *FGerador;
    const TGNRE &n = FGNRE;
    auto opcional = [&g](const char *ATag, int AMin, int AMax, const QString &AValor, const QString &ADescricao = QString()) {
        if (!AValor.isEmpty())
            g.wCampo(tcStr, QString(), QLatin1String(ATag), AMin, AMax, 0, AValor, ADescricao);
    };

    // The attribute is part of the group name on opening, while the closing call at the end uses
    // the bare name.
    g.wGrupo(QStringLiteral("TDadosGNRE versao=\"2.00\""));
    g.wCampo(tcStr, QString(), QStringLiteral("ufFavorecida"), 2, 2, 1, n.c01_UfFavorecida, kUF + kFavorecida);
    g.wCampo(tcStr, QString(), QStringLiteral("tipoGnre"), 1, 1, 1, TipoGNREParaTexto(n.tipoGNRE),
             QStringLiteral("Tipo de GNRE"));
    // The whole group depends on the document number: without it the issuer's name, address and
    // telephone are not written either, whereas in layout 1.00 each of them stands alone. The
    // recipient's group below follows the same rule.
    if (!n.c03_idContribuinteEmitente.isEmpty()) {
        g.wGrupo(QStringLiteral("contribuinteEmitente"));
        g.wGrupo(QStringLiteral("identificacao"));
        GerarDocumento(n.c03_idContribuinteEmitente, n.c27_tipoIdentificacaoEmitente, kEmitente);
        opcional("IE", 2, 16, n.c17_inscricaoEstadualEmitente, kIE + kEmitente);
        g.wGrupo(QStringLiteral("/identificacao"));
        opcional("razaoSocial", 1, 60, n.c16_razaoSocialEmitente);
        opcional("endereco", 1, 60, n.c18_enderecoEmitente);
        opcional("municipio", 1, 5, n.c19_municipioEmitente, kMunicipio + kEmitente);
        opcional("uf", 2, 2, n.c20_ufEnderecoEmitente, kUF + kEmitente);
        opcional("cep", 8, 8, n.c21_cepEmitente, QStringLiteral("CEP") + kEmitente);
        opcional("telefone", 6, 11, n.c22_telefoneEmitente, QStringLiteral("Telefone") + kEmitente);
        g.wGrupo(QStringLiteral("/contribuinteEmitente"));
    }
    g.wGrupo(QStringLiteral("itensGNRE"));
    g.wGrupo(QStringLiteral("item"));
    g.wCampo(tcInt, QString(), QStringLiteral("receita"), 6, 6, 1, n.c02_receita);
    if (n.c25_detalhamentoReceita != 0)
        g.wCampo(tcInt, QString(), QStringLiteral("detalhamentoReceita"), 6, 6, 0, n.c25_detalhamentoReceita);
    // The document type is padded to two digits in the attribute: c28_tipoDocOrigem 7 gives
    // tipo="07". Without a document number the type is not written at all.
    if (!n.c04_docOrigem.isEmpty())
        g.wCampo(tcStr, QString(), QStringLiteral("documentoOrigem"), 1, 18, 1, n.c04_docOrigem, QString(), true,
                 QStringLiteral("tipo=\"%1\"").arg(n.c28_tipoDocOrigem, 2, 10, QLatin1Char('0')));
    if (n.c26_produto != 0)
        g.wCampo(tcInt, QString(), QStringLiteral("produto"), 1, 4, 0, n.c26_produto);
    GerarReferencia(false);
    // A guide without a due date omits the element here, while layout 1.00 passes the date on
    // regardless.
    if (n.c14_dataVencimento > 0)
        g.wCampo(tcDat, QString(), QStringLiteral("dataVencimento"), 10, 10, 1, n.c14_dataVencimento);
    // Up to ten elements share the tag valor and are told apart by tipo. c06_valorPrincipal 100
    // and ValorFECP 20 give two of them, tipo 11 first and tipo 12 after it.
    for (const TValorTipado &v : kValores) {
        const Currency valor = n.*(v.campo);
        if (valor > Currency(0))
            g.wCampo(tcDe2, QString(), QStringLiteral("valor"), 1, 15, 1, valor, QString(), true,
                     QStringLiteral("tipo=\"%1\"").arg(QLatin1String(v.tipo)));
    }
    opcional("convenio", 1, 30, n.c15_convenio);
    if (!n.c35_idContribuinteDestinatario.isEmpty()) {
        g.wGrupo(QStringLiteral("contribuinteDestinatario"));
        g.wGrupo(QStringLiteral("identificacao"));
        GerarDocumento(n.c35_idContribuinteDestinatario, n.c34_tipoIdentificacaoDestinatario, kDestinatario);
        opcional("IE", 2, 16, n.c36_inscricaoEstadualDestinatario, kIE + kDestinatario);
        g.wGrupo(QStringLiteral("/identificacao"));
        opcional("razaoSocial", 1, 60, n.c37_razaoSocialDestinatario,
                 QStringLiteral("Razão social ou Nome") + kDestinatario);
        opcional("municipio", 1, 5, n.c38_municipioDestinatario, kMunicipio + kDestinatario);
        g.wGrupo(QStringLiteral("/contribuinteDestinatario"));
    }
    if (n.camposExtras.Count() > 0) {
        g.wGrupo(QStringLiteral("camposExtras"));
        for (const TCampoExtraCollectionItem &item : n.camposExtras) {
            g.wGrupo(QStringLiteral("campoExtra"));
            g.wCampo(tcInt, QString(), QStringLiteral("codigo"), 1, 3, 1, item.CampoExtra.codigo);
            g.wCampo(tcStr, QString(), QStringLiteral("valor"), 1, 100, 1, item.CampoExtra.valor);
            g.wGrupo(QStringLiteral("/campoExtra"));
        }
        g.wGrupo(QStringLiteral("/camposExtras"));
    }
    opcional("numeroControle", 0, 1, n.numeroControle);
    g.wGrupo(QStringLiteral("/item"));
    g.wGrupo(QStringLiteral("/itensGNRE"));
    // valorGNRE is the FECP amount plus one main amount: c06_valorPrincipal when it is positive,
    // otherwise c10_valorTotal, never both. With ValorFECP 20, principal 100 and total 130 the
    // result is 120; with no principal it is 150. The fines, interest and corrections written in
    // the item do not enter this sum.
    Currency total;
    if (n.ValorFECP > Currency(0))
        total = total + n.ValorFECP;
    if (n.c06_valorPrincipal > Currency(0))
        total = total + n.c06_valorPrincipal;
    else if (n.c10_valorTotal > Currency(0))
        total = total + n.c10_valorTotal;
    // A guide with none of the three amounts gets no valorGNRE element.
    if (total > Currency(0))
        g.wCampo(tcDe2, QString(), QStringLiteral("valorGNRE"), 1, 15, 1, total);
    if (n.c33_dataPagamento != 0)
        g.wCampo(tcDat, QString(), QStringLiteral("dataPagamento"), 10, 10, 0, n.c33_dataPagamento);
    opcional("identificadorGuia", 1, 10, n.c42_identificadorGuia);
    g.wGrupo(QStringLiteral("/TDadosGNRE"));
}
