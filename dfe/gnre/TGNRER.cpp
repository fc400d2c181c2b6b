/*
 * Reads a guide's XML into FGNRE without building a tree. LerXml first has Marcar index each "<"
 * of FLeitor.Arquivo, then picks the reader for the layout. Extrai cuts a group out as a range of
 * positions, Conteudo finds a field's text inside such a range, and Texto, Inteiro, Valor and Data
 * convert it. All of them share the index and the positions, so the text must not change between
 * Marcar and the last read.
 */
#include "dfe/gnre/TGNRER.h"

#include <algorithm>
#include <limits>

#include "SysUtils.h"
#include "dfe/gnre/GNREComum.h"

namespace {

// Pairs a value's tipo attribute with the guide field it fills. The member pointer lets one loop
// in LerXml2 store all kinds, so a new kind needs only a new row. Codes are compared as text:
// "011" would not match "11".
struct TValorTipado {
    const char *tipo;
    Currency TGNRE::*campo;
};
const TValorTipado kValores[] = {
    {"11", &TGNRE::c06_valorPrincipal}, {"12", &TGNRE::ValorFECP},      {"21", &TGNRE::c10_valorTotal},
    {"22", &TGNRE::TotalFECP},          {"31", &TGNRE::MultaICMS},      {"32", &TGNRE::MultaFECP},
    {"41", &TGNRE::JurosICMS},          {"42", &TGNRE::JurosFECP},      {"51", &TGNRE::AtualMonetICMS},
    {"52", &TGNRE::AtualMonetFECP},
};

// A name ends where none of the delimiters a cut looks for ('>', ' ', ':') or '/' can be
// part of it: a search for "<tag>" then matches exactly the marks named "tag" followed by '>'.
bool FimDeNome(char16_t c)
{
    return c <= u' ' || c == u'>' || c == u'/' || c == u':' || c == u'<';
}

// Case-folded, as Qt compares without case, so equal names always hash alike.
uint Dobra(char16_t c)
{
    // The short cut for ASCII must give what Unicode folding gives: "G", 0x47, becomes 0x67, "g".
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? c + 0x20 : c;
    return QChar(c).toCaseFolded().unicode();
}

uint HashNome(QStringView ANome)
{
    // Marcar repeats this calculation inline while it looks for the end of a name. The start
    // value, the multiplier and the folding must stay the same in both, or Procura finds nothing.
    uint h = 2166136261u;
    for (QChar c : ANome)
        h = (h ^ Dobra(c.unicode())) * 16777619u;
    return h;
}

} // namespace

void TGNRER::Marcar()
{
    // Marks of an earlier text would point to wrong positions. The new ones are added in text
    // order, which the binary search in Procura relies on.
    FMarcas.clear();
    const QString &t = FLeitor.Arquivo;
    const char16_t *d = reinterpret_cast<const char16_t *>(t.constData());
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] != u'<')
            continue;
        TMarca m;
        m.Posicao = i;
        // In "</valor>" at position 8 the name runs from 10 up to 15, the end being exclusive; in
        // "<valor>" at 0 it runs from 1 up to 6.
        m.Fecha = i + 1 < n && d[i + 1] == u'/';
        m.InicioNome = i + (m.Fecha ? 2 : 1);
        uint h = 2166136261u;
        qsizetype f = m.InicioNome;
        for (; f < n && !FimDeNome(d[f]); ++f)
            h = (h ^ Dobra(d[f])) * 16777619u;
        // A name cut off by the end of the text gets the text's length here. Procura drops such a
        // mark before it reads the character after the name.
        m.FimNome = f;
        m.Hash = h;
        FMarcas.push_back(m);
    }
}

qsizetype TGNRER::Procura(const TTrecho &AGrupo, qsizetype ADe, QStringView ATag, bool AFecha, QChar ADepois,
                          Qt::CaseSensitivity ACaso) const
{
    const QString &t = FLeitor.Arquivo;
    const uint hash = HashNome(ATag);
    // Jumps to the first mark at or after ADe; the loop then stops at the first one that begins
    // outside the group.
    auto it = std::lower_bound(FMarcas.begin(), FMarcas.end(), ADe,
                               [](const TMarca &AMarca, qsizetype APos) { return AMarca.Posicao < APos; });
    for (; it != FMarcas.end() && it->Posicao < AGrupo.Fim; ++it) {
        // The cheap tests come first. The hash ignores case so that one index serves both kinds of
        // search, and the final comparison settles case and hash collisions.
        const TMarca &m = *it;
        // The whole "<tag" + delimiter lies inside the group, as a search of the group's text sees it.
        if (m.Fecha != AFecha || m.Hash != hash || m.FimNome - m.InicioNome != ATag.size() || m.FimNome >= AGrupo.Fim ||
            t.at(m.FimNome) != ADepois)
            continue;
        if (QStringView(t).sliced(m.InicioNome, ATag.size()).compare(ATag, ACaso) == 0)
            return m.Posicao;
    }
    return -1;
}

TGNRER::TTrecho TGNRER::Extrai(const TTrecho &AGrupo, QStringView ATag, int AItem) const
{
    // The length of a closing tag: the name plus "</" and ">", so 8 for "valor".
    const qsizetype fecha = ATag.size() + 3;
    qsizetype de = AGrupo.Inicio;
    // Steps over AItem - 1 closing tags. With two elements "valor" holding 1 and 2 back to back,
    // the first closes at 8, the search goes on from 16, and item 2 is the range from 16 up to 32.
    // If there are fewer items the range is empty, which ends the callers' loops.
    for (int k = 1; k < AItem; ++k) {
        const qsizetype p = Procura(AGrupo, de, ATag, true, u'>', Qt::CaseSensitive);
        if (p < 0)
            return {};
        de = p + fecha;
    }
    // A closing name followed by ":" counts only when none followed by ">" is left in the range.
    auto fim = [&](const TTrecho &AEm, qsizetype ADe) {
        const qsizetype p = Procura(AEm, ADe, ATag, true, u'>', Qt::CaseSensitive);
        return p >= 0 ? p : Procura(AEm, ADe, ATag, true, u':', Qt::CaseSensitive);
    };
    const qsizetype p = fim(AGrupo, de);
    if (p < 0)
        return {};
    // The opening tag is looked for up to the first closing one (and a character past it).
    const TTrecho antes{de, std::min(AGrupo.Fim, p + fecha + 1)};
    // The plain tag wins over one with attributes, even if the latter stands earlier in this
    // range. Case has to match here, unlike in Conteudo.
    qsizetype q = Procura(antes, de, ATag, false, u'>', Qt::CaseSensitive);
    if (q < 0)
        q = Procura(antes, de, ATag, false, u' ', Qt::CaseSensitive);
    if (q < 0)
        q = Procura(antes, de, ATag, false, u':', Qt::CaseSensitive);
    if (q < 0)
        return {};
    const qsizetype p2 = fim(antes, q);
    if (p2 < 0)
        return {};
    // The range includes the element's own opening and closing tags. That is why a caller can cut
    // "documentoOrigem" and then ask the cut for the content of the same name.
    qsizetype f = std::min(antes.Fim, p2 + fecha);
    while (f > q && FLeitor.Arquivo.at(f - 1).unicode() <= u' ')
        --f;
    return {q, f};
}

QStringView TGNRER::Conteudo(const TTrecho &AGrupo, QStringView ATag) const
{
    if (AGrupo.Vazio())
        return {};
    const QString &t = FLeitor.Arquivo;
    // The plain form is tried in the whole group before the form with attributes, and case is
    // ignored. The first match at any depth counts, not only a direct child.
    qsizetype i = Procura(AGrupo, AGrupo.Inicio, ATag, false, u'>', Qt::CaseInsensitive);
    if (i < 0)
        i = Procura(AGrupo, AGrupo.Inicio, ATag, false, u' ', Qt::CaseInsensitive);
    if (i < 0)
        return {};
    // Moves from the end of the name to the ">" of the opening tag. For a "valor" at 0 with
    // tipo="11" it starts at 6 and stops at 16, so the content begins at 17.
    qsizetype fimAbre = i + 1 + ATag.size();
    while (fimAbre < AGrupo.Fim && t.at(fimAbre) != u'>')
        ++fimAbre;
    // A tag closed in itself has no content, so the search must not run on to a later closing tag.
    if (fimAbre >= AGrupo.Fim || t.at(fimAbre - 1) == u'/')
        return {};
    const qsizetype e = Procura(AGrupo, fimAbre, ATag, true, u'>', Qt::CaseInsensitive);
    if (e < 0)
        return {};
    // A view into FLeitor.Arquivo, not a copy: it is valid only while that text is unchanged.
    return QStringView(t).sliced(fimAbre + 1, e - fimAbre - 1).trimmed();
}

TDateTime TGNRER::Data(const TTrecho &AGrupo, QStringView ATag) const
{
    // A missing or empty date reads as 0. Any other text must be year, month and day as 4, 2 and 2
    // digits with hyphens: "2024-2-01" has 9 characters and throws.
    const QStringView s = Conteudo(AGrupo, ATag);
    if (s.isEmpty())
        return 0;
    TDateTime d = 0;
    bool a = false, m = false, dia = false;
    // The three flags are tested after the call that fills them. They catch parts that are not
    // numbers, which toInt turns into 0.
    if (s.size() != 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-') ||
        !TryEncodeDate(s.left(4).toInt(&a), s.mid(5, 2).toInt(&m), s.mid(8, 2).toInt(&dia), d) || !a || !m || !dia)
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
    return d;
}

QString TGNRER::Texto(const TTrecho &AGrupo, QStringView ATag) const
{
    return DecodificarReferenciasXml(Conteudo(AGrupo, ATag).toString());
}

// The digits of the text as one number; none, or more than an integer holds, give 0.
int TGNRER::Inteiro(const TTrecho &AGrupo, QStringView ATag) const
{
    qint64 v = 0;
    bool algum = false;
    for (QChar c : Conteudo(AGrupo, ATag)) {
        // Anything but 0 to 9 is skipped, signs and separators too: "12.345-6" gives 123456.
        if (c < u'0' || c > u'9')
            continue;
        algum = true;
        v = v * 10 + (c.unicode() - u'0');
        // Checked after each digit, so v stays far below the 64-bit limit however long the text
        // is.
        if (v > std::numeric_limits<int>::max())
            return 0;
    }
    return algum ? int(v) : 0;
}

Currency TGNRER::Valor(const TTrecho &AGrupo, QStringView ATag) const
{
    return GNRE::TextoParaValor(Conteudo(AGrupo, ATag).toString());
}

QString TGNRER::Atributo(const TTrecho &AGrupo, const QString &AAtributo, const QString &ATag)
{
    // Replaces the reader's current group with a copy of the cut, so a group set there before is
    // lost. This is why the method is not const.
    FLeitor.Grupo = FLeitor.Arquivo.mid(AGrupo.Inicio, AGrupo.Fim - AGrupo.Inicio);
    return FLeitor.rAtributo(AAtributo, ATag).AsString();
}

bool TGNRER::LerXml()
{
    Marcar();
    // The exact spelling decides. With other spacing or quotes around the version, the text is
    // read as layout 1.00.
    if (FLeitor.Arquivo.contains(QLatin1String("TDadosGNRE versao=\"2.00\"")))
        return LerXml2();
    return LerXml1();
}

void TGNRER::LerReferencia(const TTrecho &AReferencia)
{
    // Without the group the guide keeps its earlier reference; with it, numbers missing inside
    // become 0.
    if (AReferencia.Vazio())
        return;
    TReferencia &r = FGNRE.referencia;
    r.periodo = Inteiro(AReferencia, u"periodo");
    r.mes = Texto(AReferencia, u"mes");
    r.ano = Inteiro(AReferencia, u"ano");
    r.parcela = Inteiro(AReferencia, u"parcela");
}

void TGNRER::LerCamposExtras(const TTrecho &AExtras, bool ATipo)
{
    if (AExtras.Vazio())
        return;
    // Items are numbered from 1 and the first empty cut ends the loop. New entries are appended,
    // so reading again into the same FGNRE adds them a second time.
    for (int i = 1;; ++i) {
        const TTrecho campo = Extrai(AExtras, u"campoExtra", i);
        if (campo.Vazio())
            break;
        TCampoExtra &c = FGNRE.camposExtras.New().CampoExtra;
        c.codigo = Inteiro(campo, u"codigo");
        if (ATipo)
            c.tipo = Texto(campo, u"tipo");
        c.valor = Texto(campo, u"valor");
    }
}

bool TGNRER::LerXml1()
{
    TGNRE &n = FGNRE;
    const TTrecho texto{0, FLeitor.Arquivo.size()};
    const TTrecho raiz = Extrai(texto, u"TDadosGNRE");
    if (!raiz.Vazio()) {
        n.c01_UfFavorecida = Texto(raiz, u"c01_UfFavorecida");
        n.c02_receita = Inteiro(raiz, u"c02_receita");
        n.c25_detalhamentoReceita = Inteiro(raiz, u"c25_detalhamentoReceita");
        n.c26_produto = Inteiro(raiz, u"c26_produto");
        n.c27_tipoIdentificacaoEmitente = Inteiro(raiz, u"c27_tipoIdentificacaoEmitente");
        n.c03_idContribuinteEmitente = Texto(raiz, u"c03_idContribuinteEmitente");
        // The number sits in a CNPJ or CPF element inside this one, so the first read is replaced
        // when the group can be cut. The type must have been read before: 1 takes CNPJ, any other
        // value CPF.
        const TTrecho emitente = Extrai(raiz, u"c03_idContribuinteEmitente");
        if (!emitente.Vazio())
            n.c03_idContribuinteEmitente = Texto(emitente, n.c27_tipoIdentificacaoEmitente == 1 ? u"CNPJ" : u"CPF");
        n.c28_tipoDocOrigem = Inteiro(raiz, u"c28_tipoDocOrigem");
        n.c04_docOrigem = Texto(raiz, u"c04_docOrigem");
        n.c06_valorPrincipal = Valor(raiz, u"c06_valorPrincipal");
        n.c10_valorTotal = Valor(raiz, u"c10_valorTotal");
        n.c14_dataVencimento = Data(raiz, u"c14_dataVencimento");
        n.c15_convenio = Texto(raiz, u"c15_convenio");
        n.c16_razaoSocialEmitente = Texto(raiz, u"c16_razaoSocialEmitente");
        n.c17_inscricaoEstadualEmitente = Texto(raiz, u"c17_inscricaoEstadualEmitente");
        n.c18_enderecoEmitente = Texto(raiz, u"c18_enderecoEmitente");
        n.c19_municipioEmitente = Texto(raiz, u"c19_municipioEmitente");
        n.c20_ufEnderecoEmitente = Texto(raiz, u"c20_ufEnderecoEmitente");
        n.c21_cepEmitente = Texto(raiz, u"c21_cepEmitente");
        n.c22_telefoneEmitente = Texto(raiz, u"c22_telefoneEmitente");
        n.c34_tipoIdentificacaoDestinatario = Inteiro(raiz, u"c34_tipoIdentificacaoDestinatario");
        n.c35_idContribuinteDestinatario = Texto(raiz, u"c35_idContribuinteDestinatario");
        const TTrecho destinatario = Extrai(raiz, u"c35_idContribuinteDestinatario");
        if (!destinatario.Vazio())
            n.c35_idContribuinteDestinatario =
                Texto(destinatario, n.c34_tipoIdentificacaoDestinatario == 1 ? u"CNPJ" : u"CPF");
        n.c36_inscricaoEstadualDestinatario = Texto(raiz, u"c36_inscricaoEstadualDestinatario");
        n.c37_razaoSocialDestinatario = Texto(raiz, u"c37_razaoSocialDestinatario");
        n.c38_municipioDestinatario = Texto(raiz, u"c38_municipioDestinatario");
        n.c33_dataPagamento = Data(raiz, u"c33_dataPagamento");
        n.c42_identificadorGuia = Texto(raiz, u"c42_identificadorGuia");
    }
    // Both groups are searched in the whole text, so they are read even when the root was not
    // found.
    LerReferencia(Extrai(texto, u"c05_referencia"));
    LerCamposExtras(Extrai(texto, u"c39_camposExtras"), true);
    return true;
}

bool TGNRER::LerXml2()
{
    TGNRE &n = FGNRE;
    const TTrecho texto{0, FLeitor.Arquivo.size()};
    const TTrecho raiz = Extrai(texto, u"TDadosGNRE");
    // A text without the root leaves the guide as it was and still returns true.
    if (raiz.Vazio())
        return true;
    n.c01_UfFavorecida = Texto(raiz, u"ufFavorecida");
    bool ok = false;
    n.tipoGNRE = TextoParaTipoGNRE(ok, Texto(raiz, u"tipoGnre"));
    n.c33_dataPagamento = Data(raiz, u"dataPagamento");
    n.c42_identificadorGuia = Texto(raiz, u"identificadorGuia");
    // A typed value "21" read further down overwrites this total.
    n.c10_valorTotal = Valor(raiz, u"valorGNRE");

    // Fills number, type and state registration for the issuer and the recipient alike. CNPJ is
    // tried first and gives type 1; if it is empty, CPF is read and the type is 2, even when that
    // is empty too. Without the identificacao group all three stay unchanged.
    auto documento = [this](const TTrecho &AParte, QString &ANumero, int &ATipo, QString &AIE) {
        const TTrecho id = Extrai(AParte, u"identificacao");
        if (id.Vazio())
            return;
        ANumero = Texto(id, u"CNPJ");
        ATipo = 1;
        if (ANumero.isEmpty()) {
            ANumero = Texto(id, u"CPF");
            ATipo = 2;
        }
        AIE = Texto(id, u"IE");
    };

    const TTrecho emitente = Extrai(raiz, u"contribuinteEmitente");
    if (!emitente.Vazio()) {
        n.c16_razaoSocialEmitente = Texto(emitente, u"razaoSocial");
        n.c18_enderecoEmitente = Texto(emitente, u"endereco");
        n.c19_municipioEmitente = Texto(emitente, u"municipio");
        n.c20_ufEnderecoEmitente = Texto(emitente, u"uf");
        n.c21_cepEmitente = Texto(emitente, u"cep");
        n.c22_telefoneEmitente = Texto(emitente, u"telefone");
        documento(emitente, n.c03_idContribuinteEmitente, n.c27_tipoIdentificacaoEmitente,
                  n.c17_inscricaoEstadualEmitente);
    }
    const TTrecho itens = Extrai(raiz, u"itensGNRE");
    // Only the first item supplies the revenue, due date and agreement. Without one the read ends
    // here, with the issuer's data already stored.
    const TTrecho item = itens.Vazio() ? TTrecho() : Extrai(itens, u"item");
    if (item.Vazio())
        return true;
    n.c02_receita = Inteiro(item, u"receita");
    n.c25_detalhamentoReceita = Inteiro(item, u"detalhamentoReceita");
    n.c26_produto = Inteiro(item, u"produto");
    n.c14_dataVencimento = Data(item, u"dataVencimento");
    n.c15_convenio = Texto(item, u"convenio");

    // These cuts search the whole itensGNRE group, not only its first item.
    const TTrecho origem = Extrai(itens, u"documentoOrigem");
    if (!origem.Vazio()) {
        const QString tipo = Atributo(origem, QStringLiteral("tipo"), QStringLiteral("documentoOrigem"));
        bool numero = false;
        // A tipo that is not a whole number stops the read with an exception, whereas the loop
        // over the values below passes over kinds it does not know.
        const int t = tipo.trimmed().toInt(&numero);
        if (!numero)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(tipo));
        n.c28_tipoDocOrigem = t;
        n.c04_docOrigem = Texto(origem, u"documentoOrigem");
    }
    for (int i = 1;; ++i) {
        // Each "valor" in the group is visited, whatever element holds it; those whose tipo is not
        // in kValores change nothing. When a kind occurs twice, the later amount replaces the
        // earlier one.
        const TTrecho valor = Extrai(itens, u"valor", i);
        if (valor.Vazio())
            break;
        const QString tipo = Atributo(valor, QStringLiteral("tipo"), QStringLiteral("valor"));
        for (const TValorTipado &v : kValores)
            if (tipo == QLatin1String(v.tipo))
                n.*(v.campo) = Valor(valor, u"valor");
    }
    LerReferencia(Extrai(itens, u"referencia"));
    const TTrecho destinatario = Extrai(itens, u"contribuinteDestinatario");
    if (!destinatario.Vazio()) {
        n.c37_razaoSocialDestinatario = Texto(destinatario, u"razaoSocial");
        n.c38_municipioDestinatario = Texto(destinatario, u"municipio");
        documento(destinatario, n.c35_idContribuinteDestinatario, n.c34_tipoIdentificacaoDestinatario,
                  n.c36_inscricaoEstadualDestinatario);
    }
    LerCamposExtras(Extrai(itens, u"camposExtras"), false);
    return true;
}
