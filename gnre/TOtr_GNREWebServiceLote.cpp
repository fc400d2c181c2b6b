// The batch step of the GNRE driver: the program's guide becomes the component's one guide
// under the state's configuration, what the state requires and the guide lacks is asked,
// the batch goes and its request and answer are kept beside the guide's other files.
#include <QDir>

#include "TPortaMensagem.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGNREWebServices.h"
#include "dfe/gnre/TGuias.h"
#include "gnre/TOtr_GNREWebService.h"
#include "gnre/TOtr_GnreGerador.h"
#include "uT_TipoComumException.h"

namespace {

// The stay-on-top input box: typed in capitals; the default when cancelled.
QString Digitar(const QString &pCaption, const QString &pPrompt, const QString &pPadrao = QString())
{
    QString v = pPadrao;
    if (!TPortaMensagem::Digitar(pCaption, pPrompt, v))
        return pPadrao;
    return v.toUpper();
}

int ComoInteiro(const QString &pTexto)
{
    // Text that is not a number becomes 0 instead of an error: " 22 " gives 22, "12A" gives 0.
    bool ok = false;
    const int v = pTexto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A code the state requires: the guide's when it is one the state allows, else picked.
QString Escolher(bool pExige, const TGNRETiposBasicos &pLista, const QString &pTitulo, const QString &pDaGuia)
{
    // A code the state does not ask for goes back untouched, listed or not. Otherwise a blank or
    // unlisted one opens the picker, whose answer is a position in pLista and has to lie inside
    // the list.
    if (pExige && (pDaGuia.trimmed().isEmpty() || !TOtr_GnreGerador::ValidaTipoBasico(pDaGuia, pLista)))
        return pLista.at(TOtr_GnreGerador::EscolheTipoBasico(pTitulo, pLista)).codigo;
    return pDaGuia;
}

QString DaGuiaOuDigitado(const QString &pDaGuia, const QString &pCaption, const QString &pPrompt)
{
    return pDaGuia.trimmed().isEmpty() ? Digitar(pCaption, pPrompt) : pDaGuia;
}

}  // namespace

// Needs FGNRE and FConfigUF, so it comes after ConsultarConfiguracoesUF. Most fields are copied
// only when the configuration asks for them; one left out keeps what the component gave the new
// guide.
std::unique_ptr<TGNREGuiaRetorno> TOtr_GNREWebService::GerarEnviarLote()
{
    NormalizarPastas();
    ExigirSchema(QStringLiteral("lote_gnre"));
    TGNREGuia &e = *FGNRE;
    const TGNREConfigUFResposta &cfg = *FConfigUF;
    if (e.c01_ufFavorecida.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("UF Favorecida não pode estar em branco;"));

    // The component is reused, and guides left from an earlier call would go out again in this
    // batch.
    FGNREDozu->Guias().Clear();
    TGNRE &g = FGNREDozu->Guias().Add().GNRE();
    g.c01_UfFavorecida = e.c01_ufFavorecida.trimmed();

    // The codes taken or asked go back to the guide record: the stored guide keeps them.
    e.c02_Receita = Escolher(cfg.exigeReceita, [&] {
        // Keeps the basic part of each receita, code and description, because Escolher works on
        // plain lists.
        TGNRETiposBasicos l;
        for (const TGNREReceitas &r : cfg.receitas)
            l.append(r);
        return l;
    }(), QStringLiteral("Receitas"), e.c02_Receita);
    if (cfg.exigeReceita && !e.c02_Receita.trimmed().isEmpty())
        g.c02_receita = ComoInteiro(e.c02_Receita);
    // Looked up after Escolher, since the operator may have picked another receita. The rest of
    // the method follows the rules of this one entry, so a code not in the state's list cannot go
    // on.
    int lIndice = -1;
    for (int i = 0; i < cfg.receitas.size(); ++i)
        if (cfg.receitas.at(i).codigo == e.c02_Receita) {
            lIndice = i;
            break;
        }
    if (lIndice < 0)
        throw TExceptionValidacao(QStringLiteral("A receita ") + e.c02_Receita +
                                  QStringLiteral(" não consta na configuração da UF ") + e.c01_ufFavorecida + u'.');
    const TGNREReceitas &R = cfg.receitas.at(lIndice);

    // The detail is asked only when the state wants a receita at all, even if the entry itself
    // demands it.
    if (cfg.exigeReceita) {
        e.c25_detalhamentoReceita = Escolher(R.exigeDetalhamentoReceita, R.detalhementoReceitas,
                                             QStringLiteral("Detalhamento de Receita"), e.c25_detalhamentoReceita);
        if (R.exigeDetalhamentoReceita && !e.c25_detalhamentoReceita.trimmed().isEmpty())
            g.c25_detalhamentoReceita = ComoInteiro(e.c25_detalhamentoReceita);
    }
    e.c26_produto = Escolher(R.exigeProduto, R.produtos, QStringLiteral("Produtos"), e.c26_produto);
    if (R.exigeProduto && !e.c26_produto.trimmed().isEmpty())
        g.c26_produto = ComoInteiro(e.c26_produto);

    g.c27_tipoIdentificacaoEmitente = e.c27_tipoIdentificacaoEmitente;
    g.c03_idContribuinteEmitente = e.c03_idContribuinteEmitente;
    g.c42_identificadorGuia = e.c42_identificadorGuia;

    if (R.exigeDocumentoOrigem) {
        e.c28_tipoDocOrigem =
            Escolher(true, R.tipoDocumentoOrigem, QStringLiteral("Tipo Documento Origem"), e.c28_tipoDocOrigem);
        g.c28_tipoDocOrigem = ComoInteiro(e.c28_tipoDocOrigem);
        const QString lNumero =
            DaGuiaOuDigitado(e.c04_docOrigem, QStringLiteral("Digite o Nro do Documento"), QStringLiteral("Nro Doc. :"));
        // Types 22, 23 and 24 are identified by c39_camposExtrasNFEChAsc, other types by the
        // document number. With number 1234, type 10 sends "1234" and type 22 sends the content of
        // c39.
        const int t = g.c28_tipoDocOrigem;
        g.c04_docOrigem = (t == 22 || t == 23 || t == 24) ? e.c39_camposExtrasNFEChAsc : lNumero;
    }

    // The same amount goes to one of two fields: 150.00 lands in c06 for "P" and in c10 for
    // another letter or none.
    if (R.exigeValor == QLatin1Char('P'))
        g.c06_valorPrincipal = e.c06_valorPrincipal;
    else
        g.c10_valorTotal = e.c06_valorPrincipal;
    g.ValorFECP = e.ValorFECP;

    if (cfg.exigeDataVencimento)
        g.c14_dataVencimento = e.c14_dataVencimento;
    if (cfg.exigeConvenio)
        g.c15_convenio = e.c15_convenio.isEmpty() ? Digitar(QStringLiteral("Convenio"), QStringLiteral("Nro Convenio"))
                                                  : e.c15_convenio;
    // Each blank field opens its own box, up to six in a row, and a cancelled box leaves the field
    // empty. Only name and address pass through RetiraCaracteresInvalidos.
    if (cfg.exigeContribuinteEmitente) {
        const QString lEmit = QStringLiteral("Emitente");
        g.c16_razaoSocialEmitente = TOtr_GnreGerador::RetiraCaracteresInvalidos(
            DaGuiaOuDigitado(e.c16_razaoSocialEmitente, lEmit, QStringLiteral("Razão Social:")));
        g.c18_enderecoEmitente = TOtr_GnreGerador::RetiraCaracteresInvalidos(
            DaGuiaOuDigitado(e.c18_enderecoEmitente, lEmit, QStringLiteral("Endereço:")));
        g.c19_municipioEmitente = DaGuiaOuDigitado(e.c19_municipioEmitente, lEmit, QStringLiteral("Cod. Municipio:"));
        g.c20_ufEnderecoEmitente = DaGuiaOuDigitado(e.c20_ufEnderecoEmitente, lEmit, QStringLiteral("UF:"));
        g.c21_cepEmitente = DaGuiaOuDigitado(e.c21_cepEmitente, lEmit, QStringLiteral("CEP:"));
        g.c22_telefoneEmitente = DaGuiaOuDigitado(e.c22_telefoneEmitente, lEmit, QStringLiteral("Telefone:"));
    }
    if (R.exigeContribuinteDestinatario) {
        // A blank state registration or municipality is left out without asking; of the
        // recipient's data only the name is asked.
        if (!e.c36_inscricaoEstadualDestinatario.trimmed().isEmpty())
            g.c36_inscricaoEstadualDestinatario = e.c36_inscricaoEstadualDestinatario;
        g.c34_tipoIdentificacaoDestinatario = e.c34_tipoIdentificacaoDestinatario;
        g.c35_idContribuinteDestinatario = e.c35_idContribuinteDestinatario;
        g.c37_razaoSocialDestinatario = TOtr_GnreGerador::RetiraCaracteresInvalidos(DaGuiaOuDigitado(
            e.c37_razaoSocialDestinatario, QStringLiteral("Destinatario"), QStringLiteral("Razão Social:")));
        if (!e.c38_municipioDestinatario.trimmed().isEmpty())
            g.c38_municipioDestinatario = TOtr_GnreGerador::RetiraCaracteresInvalidos(e.c38_municipioDestinatario);
    }
    if (cfg.exigeDataPagamento)
        g.c33_dataPagamento = e.c33_dataPagamento;
    if (R.exigePeriodoReferencia) {
        // The period is picked by the operator each time, and only when the receita also requires
        // a reference period.
        if (R.exigePeriodoApuracao)
            g.referencia.periodo = ComoInteiro(
                R.periodoApuracao
                    .at(TOtr_GnreGerador::EscolheTipoBasico(QStringLiteral("Periodo de Referencia"), R.periodoApuracao))
                    .codigo);
        g.referencia.mes = QStringLiteral("%1").arg(e.c05_referencia.Mes, 2, 10, QLatin1Char('0'));
        g.referencia.ano = e.c05_referencia.Ano;
        // For BA the parcela is left as the component has it.
        if (g.c01_UfFavorecida != QLatin1String("BA"))
            g.referencia.parcela = 1;
    }
    for (const TGNREReceitasCamposAdicionais &a : R.camposAdicionais) {
        const QString t = a.titulo.toUpper();
        // A title such as "Chave da NFe" becomes "CHAVE DA NFE" and matches, so the guide's c39
        // text is the default. Cancelling returns that default, and the key is still sent.
        const bool lChave = t.contains(QLatin1String("DANFE")) || t.contains(QLatin1String("NFE")) ||
                            t.contains(QLatin1String("FISCAL ELETRONICA"));
        const QString lResposta =
            Digitar(QStringLiteral("Gnre - Campo Extra"), a.titulo, lChave ? e.c39_camposExtrasNFEChAsc : QString());
        // A blank answer skips the field before New() runs, so no empty entry reaches the batch.
        if (lResposta.trimmed().isEmpty())
            continue;
        TCampoExtra &x = g.camposExtras.New().CampoExtra;
        x.codigo = a.codigo;
        x.tipo = a.tipo.isNull() ? QString() : QString(a.tipo);
        if (a.tipo == QLatin1Char('D')) {
            // 05/03/2024 is sent as "2024-03-05". A date that does not exist, as 31/02/2024,
            // throws and ends the whole guide before the batch is sent.
            const QDate d = QDate::fromString(lResposta.trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                throw TExceptionValidacao(QStringLiteral("Data inválida!\r\nFormato Data: DD/MM/AAAA"));
            x.valor = d.toString(QStringLiteral("yyyy-MM-dd"));
        } else {
            x.valor = lResposta;
        }
    }

    // Replaces the 10 set by ConfigurarComponente and stays in force for the later ConsultarLote
    // calls.
    FGNREDozu->Configuracoes().WebServices().SetTentativas(5);
    // Comes after the last field is filled, so that the XML can hold all of them.
    if (FGNREDozu->Guias().Count() > 0)
        FGNREDozu->Guias().Items(0).GerarXML();
    TGNRERecepcao &s = FGNREDozu->WebServices().Enviar();
    // No answer read is the service's failure; an answer refusing the batch is kept as a file.
    if (!s.Executar() && s.codigo == 0)
        throw Exception(s.Msg());

    QDir().mkpath(FPastaXML);
    const QString lBase = FPastaXML + QStringLiteral("GNRE_REF_") + e.c04_docOrigem.trimmed();
    // Both files are written and their paths kept before the code is tested at the end, so a
    // refused batch can still be looked into. Document 1234 gives GNRE_REF_1234.xml and
    // GNRE_REF_1234_Ret.xml.
    e.cControleInterno_PathArquivo = lBase + QStringLiteral(".xml");
    SalvarTexto(s.DadosMsg(), e.cControleInterno_PathArquivo);
    e.cControleInterno_PathArquivoRet = lBase + QStringLiteral("_Ret.xml");
    SalvarTexto(s.RetornoWS(), e.cControleInterno_PathArquivoRet);

    auto r = std::make_unique<TGNREGuiaRetorno>();
    r->ambiente = s.Ambiente == taProducao ? 1 : 2;
    r->situacaoRecepcao.codigo = s.codigo;
    r->situacaoRecepcao.descricao = s.descricao;
    r->recibo.numero = s.numero;
    r->recibo.dataHoraRecibo = s.dataHoraRecibo;
    r->recibo.tempoEstimadoProc = s.tempoEstimadoProc;
    // Only code 100 lets ProcessarGNRE go on to poll the receipt; another code throws with the
    // service's description.
    if (s.codigo != 100)
        throw TExceptionValidacao(QStringLiteral("Erro ao enviar Lote de GNRE: ") + s.descricao);
    return r;
}
