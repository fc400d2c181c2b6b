#include "dfe/gnre/TGNRER.h"

#include "SysUtils.h"
#include "TPZ_String.h"
#include "dfe/gnre/GNREComum.h"

namespace {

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

} // namespace

namespace {

bool MesmoTexto(const QString &A, const QString &B)
{
    return A.size() == B.size() && (A.constData() == B.constData() || A == B);
}

void Indexar(const QString &g, QHash<QString, QString> &AIndice)
{
    AIndice.clear();
    QHash<QString, QString> comAtributos;
    for (qsizetype i = g.indexOf(QLatin1Char('<')); i >= 0; i = g.indexOf(QLatin1Char('<'), i + 1)) {
        const QChar c = i + 1 < g.size() ? g.at(i + 1) : QChar();
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('!'))
            continue;
        qsizetype f = i + 1;
        while (f < g.size() && g.at(f) != QLatin1Char('>') && g.at(f) != QLatin1Char(' ') && g.at(f) != QLatin1Char('/'))
            ++f;
        const qsizetype fimAbre = g.indexOf(QLatin1Char('>'), f);
        if (fimAbre < 0)
            break;
        if (g.at(fimAbre - 1) == QLatin1Char('/'))
            continue;
        const QString nome = g.mid(i + 1, f - i - 1);
        const QString chave = nome.toUpper();
        QHash<QString, QString> &destino = g.at(f) == QLatin1Char('>') ? AIndice : comAtributos;
        if (destino.contains(chave))
            continue;
        const QString fecha = QStringLiteral("</") + nome + QLatin1Char('>');
        qsizetype e = g.indexOf(fecha, fimAbre);
        if (e < 0)
            e = g.indexOf(fecha, fimAbre, Qt::CaseInsensitive);
        if (e >= 0)
            destino.insert(chave, g.mid(fimAbre + 1, e - fimAbre - 1).trimmed());
    }
    for (auto it = comAtributos.cbegin(); it != comAtributos.cend(); ++it)
        if (!AIndice.contains(it.key()))
            AIndice.insert(it.key(), it.value());
}

} // namespace

QString TGNRER::Conteudo(const QString &ATag)
{
    const QString &g = FLeitor.Grupo;
    // A small group is read once or twice: looked up directly.
    if (g.size() < 400) {
        qsizetype i = g.indexOf(QLatin1Char('<') + ATag + QLatin1Char('>'), 0, Qt::CaseInsensitive);
        if (i < 0)
            i = g.indexOf(QLatin1Char('<') + ATag + QLatin1Char(' '), 0, Qt::CaseInsensitive);
        const qsizetype fimAbre = i < 0 ? -1 : g.indexOf(QLatin1Char('>'), i);
        if (fimAbre < 0 || g.at(fimAbre - 1) == QLatin1Char('/'))
            return QString();
        const qsizetype e = g.indexOf(QStringLiteral("</") + ATag + QLatin1Char('>'), fimAbre, Qt::CaseInsensitive);
        return e < 0 ? QString() : g.mid(fimAbre + 1, e - fimAbre - 1).trimmed();
    }
    if (!MesmoTexto(g, FIndices[FUltimo].Grupo)) {
        FUltimo = 1 - FUltimo;
        if (!MesmoTexto(g, FIndices[FUltimo].Grupo)) {
            FIndices[FUltimo].Grupo = g;
            Indexar(g, FIndices[FUltimo].Campos);
        }
    }
    return FIndices[FUltimo].Campos.value(ATag.toUpper());
}

TDateTime TGNRER::Data(const QString &ATag)
{
    const QString s = Conteudo(ATag);
    if (s.isEmpty())
        return 0;
    TDateTime d = 0;
    bool a = false, m = false, dia = false;
    if (s.size() != 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-') ||
        !TryEncodeDate(s.left(4).toInt(&a), s.mid(5, 2).toInt(&m), s.mid(8, 2).toInt(&dia), d) || !a || !m || !dia)
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
    return d;
}

QString TGNRER::Texto(const QString &ATag) { return DecodificarReferenciasXml(Conteudo(ATag)); }

int TGNRER::Inteiro(const QString &ATag)
{
    int v = 0;
    const QString digitos = TPZ_String::GetNumber(Conteudo(ATag));
    return digitos.isEmpty() || !TryStrToInt(digitos, v) ? 0 : v;
}

Currency TGNRER::Valor(const QString &ATag) { return GNRE::TextoParaValor(Conteudo(ATag)); }

bool TGNRER::LerXml()
{
    if (FLeitor.Arquivo.contains(QLatin1String("TDadosGNRE versao=\"2.00\"")))
        return LerXml2();
    return LerXml1();
}

bool TGNRER::LerXml1()
{
    TGNRE &n = FGNRE;
    FLeitor.Grupo = FLeitor.Arquivo;
    if (!FLeitor.rExtrai(1, QStringLiteral("TDadosGNRE")).isEmpty()) {
        n.c01_UfFavorecida = Texto(QStringLiteral("c01_UfFavorecida"));
        n.c02_receita = Inteiro(QStringLiteral("c02_receita"));
        n.c25_detalhamentoReceita = Inteiro(QStringLiteral("c25_detalhamentoReceita"));
        n.c26_produto = Inteiro(QStringLiteral("c26_produto"));
        n.c27_tipoIdentificacaoEmitente = Inteiro(QStringLiteral("c27_tipoIdentificacaoEmitente"));
        n.c03_idContribuinteEmitente = Texto(QStringLiteral("c03_idContribuinteEmitente"));
        if (!FLeitor.rExtrai(2, QStringLiteral("c03_idContribuinteEmitente")).isEmpty())
            n.c03_idContribuinteEmitente =
                Texto(n.c27_tipoIdentificacaoEmitente == 1 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
        FLeitor.rExtrai(1, QStringLiteral("TDadosGNRE"));
        n.c28_tipoDocOrigem = Inteiro(QStringLiteral("c28_tipoDocOrigem"));
        n.c04_docOrigem = Texto(QStringLiteral("c04_docOrigem"));
        n.c06_valorPrincipal = Valor(QStringLiteral("c06_valorPrincipal"));
        n.c10_valorTotal = Valor(QStringLiteral("c10_valorTotal"));
        n.c14_dataVencimento = Data(QStringLiteral("c14_dataVencimento"));
        n.c15_convenio = Texto(QStringLiteral("c15_convenio"));
        n.c16_razaoSocialEmitente = Texto(QStringLiteral("c16_razaoSocialEmitente"));
        n.c17_inscricaoEstadualEmitente = Texto(QStringLiteral("c17_inscricaoEstadualEmitente"));
        n.c18_enderecoEmitente = Texto(QStringLiteral("c18_enderecoEmitente"));
        n.c19_municipioEmitente = Texto(QStringLiteral("c19_municipioEmitente"));
        n.c20_ufEnderecoEmitente = Texto(QStringLiteral("c20_ufEnderecoEmitente"));
        n.c21_cepEmitente = Texto(QStringLiteral("c21_cepEmitente"));
        n.c22_telefoneEmitente = Texto(QStringLiteral("c22_telefoneEmitente"));
        n.c34_tipoIdentificacaoDestinatario = Inteiro(QStringLiteral("c34_tipoIdentificacaoDestinatario"));
        n.c35_idContribuinteDestinatario = Texto(QStringLiteral("c35_idContribuinteDestinatario"));
        if (!FLeitor.rExtrai(2, QStringLiteral("c35_idContribuinteDestinatario")).isEmpty())
            n.c35_idContribuinteDestinatario =
                Texto(n.c34_tipoIdentificacaoDestinatario == 1 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
        FLeitor.rExtrai(1, QStringLiteral("TDadosGNRE"));
        n.c36_inscricaoEstadualDestinatario = Texto(QStringLiteral("c36_inscricaoEstadualDestinatario"));
        n.c37_razaoSocialDestinatario = Texto(QStringLiteral("c37_razaoSocialDestinatario"));
        n.c38_municipioDestinatario = Texto(QStringLiteral("c38_municipioDestinatario"));
        n.c33_dataPagamento = Data(QStringLiteral("c33_dataPagamento"));
        n.c42_identificadorGuia = Texto(QStringLiteral("c42_identificadorGuia"));
    }
    if (!FLeitor.rExtrai(1, QStringLiteral("c05_referencia")).isEmpty()) {
        n.referencia.periodo = Inteiro(QStringLiteral("periodo"));
        n.referencia.mes = Texto(QStringLiteral("mes"));
        n.referencia.ano = Inteiro(QStringLiteral("ano"));
        n.referencia.parcela = Inteiro(QStringLiteral("parcela"));
    }
    if (!FLeitor.rExtrai(1, QStringLiteral("c39_camposExtras")).isEmpty()) {
        for (int i = 1; !FLeitor.rExtrai(2, QStringLiteral("campoExtra"), QString(), i).isEmpty(); ++i) {
            TCampoExtra &c = n.camposExtras.New().CampoExtra;
            c.codigo = Inteiro(QStringLiteral("codigo"));
            c.tipo = Texto(QStringLiteral("tipo"));
            c.valor = Texto(QStringLiteral("valor"));
        }
    }
    return true;
}

bool TGNRER::LerXml2()
{
    TGNRE &n = FGNRE;
    FLeitor.Grupo = FLeitor.Arquivo;
    if (FLeitor.rExtrai(1, QStringLiteral("TDadosGNRE")).isEmpty())
        return true;
    n.c01_UfFavorecida = Texto(QStringLiteral("ufFavorecida"));
    bool ok = false;
    n.tipoGNRE = TextoParaTipoGNRE(ok, Texto(QStringLiteral("tipoGnre")));
    n.c33_dataPagamento = Data(QStringLiteral("dataPagamento"));
    n.c42_identificadorGuia = Texto(QStringLiteral("identificadorGuia"));
    n.c10_valorTotal = Valor(QStringLiteral("valorGNRE"));

    auto documento = [this](QString &ANumero, int &ATipo, QString &AIE, int ANivel) {
        if (FLeitor.rExtrai(ANivel, QStringLiteral("identificacao")).isEmpty())
            return;
        ANumero = Texto(QStringLiteral("CNPJ"));
        ATipo = 1;
        if (ANumero.isEmpty()) {
            ANumero = Texto(QStringLiteral("CPF"));
            ATipo = 2;
        }
        AIE = Texto(QStringLiteral("IE"));
    };

    if (!FLeitor.rExtrai(2, QStringLiteral("contribuinteEmitente")).isEmpty()) {
        n.c16_razaoSocialEmitente = Texto(QStringLiteral("razaoSocial"));
        n.c18_enderecoEmitente = Texto(QStringLiteral("endereco"));
        n.c19_municipioEmitente = Texto(QStringLiteral("municipio"));
        n.c20_ufEnderecoEmitente = Texto(QStringLiteral("uf"));
        n.c21_cepEmitente = Texto(QStringLiteral("cep"));
        n.c22_telefoneEmitente = Texto(QStringLiteral("telefone"));
        documento(n.c03_idContribuinteEmitente, n.c27_tipoIdentificacaoEmitente, n.c17_inscricaoEstadualEmitente, 3);
    }
    if (FLeitor.rExtrai(2, QStringLiteral("itensGNRE")).isEmpty() || FLeitor.rExtrai(3, QStringLiteral("item")).isEmpty())
        return true;
    n.c02_receita = Inteiro(QStringLiteral("receita"));
    n.c25_detalhamentoReceita = Inteiro(QStringLiteral("detalhamentoReceita"));
    n.c26_produto = Inteiro(QStringLiteral("produto"));
    n.c14_dataVencimento = Data(QStringLiteral("dataVencimento"));
    n.c15_convenio = Texto(QStringLiteral("convenio"));

    // Level 3 cuts search the whole itensGNRE group, not only its first item.
    if (!FLeitor.rExtrai(3, QStringLiteral("documentoOrigem")).isEmpty()) {
        const QString tipo = FLeitor.rAtributo(QStringLiteral("tipo"), QStringLiteral("documentoOrigem")).AsString();
        bool numero = false;
        const int t = tipo.trimmed().toInt(&numero);
        if (!numero)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(tipo));
        n.c28_tipoDocOrigem = t;
        n.c04_docOrigem = Texto(QStringLiteral("documentoOrigem"));
    }
    for (int i = 1; !FLeitor.rExtrai(3, QStringLiteral("valor"), QString(), i).isEmpty(); ++i) {
        const QString tipo = FLeitor.rAtributo(QStringLiteral("tipo"), QStringLiteral("valor")).AsString();
        for (const TValorTipado &v : kValores)
            if (tipo == QLatin1String(v.tipo))
                n.*(v.campo) = Valor(QStringLiteral("valor"));
    }
    if (!FLeitor.rExtrai(3, QStringLiteral("referencia")).isEmpty()) {
        n.referencia.periodo = Inteiro(QStringLiteral("periodo"));
        n.referencia.mes = Texto(QStringLiteral("mes"));
        n.referencia.ano = Inteiro(QStringLiteral("ano"));
        n.referencia.parcela = Inteiro(QStringLiteral("parcela"));
    }
    if (!FLeitor.rExtrai(3, QStringLiteral("contribuinteDestinatario")).isEmpty()) {
        n.c37_razaoSocialDestinatario = Texto(QStringLiteral("razaoSocial"));
        n.c38_municipioDestinatario = Texto(QStringLiteral("municipio"));
        documento(n.c35_idContribuinteDestinatario, n.c34_tipoIdentificacaoDestinatario,
                  n.c36_inscricaoEstadualDestinatario, 4);
    }
    if (!FLeitor.rExtrai(3, QStringLiteral("camposExtras")).isEmpty()) {
        for (int i = 1; !FLeitor.rExtrai(4, QStringLiteral("campoExtra"), QString(), i).isEmpty(); ++i) {
            TCampoExtra &c = n.camposExtras.New().CampoExtra;
            c.codigo = Inteiro(QStringLiteral("codigo"));
            c.valor = Texto(QStringLiteral("valor"));
        }
    }
    return true;
}
