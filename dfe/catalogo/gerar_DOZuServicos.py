#!/usr/bin/env python3
"""Writes DOZuServicos.ini, the built-in NF-e (model 55) and NFC-e (model 65) service
catalogue, from the SEFAZ address data in ../shared/data/sefaz (wsnfe_4.00_mod55.xml,
wsnfe_4.00_mod65.xml, autorizadores.json, uri_consulta_nfce.json).

    python3 dfe/catalogo/gerar_DOZuServicos.py [<shared>/data/sefaz]

Each authority gets NFe_<authority>_P and NFe_<authority>_H with one key per service and
version; a state served by another authority gets "Usar" to it; an authority's section
falls back on the national environment (AN) for the services only AN offers.
NFC-e sections hold, besides the services, the QR-code address ("URL-QRCode", unversioned
and under the QR-code version the authority gives) and the consultation page printed on the
receipt ("URL-ConsultaNFCe", unversioned: the same page for every QR-code version).
dfe/tests/DOZuServicosCatalogo_test.cpp checks the result against the same data."""
import json
import os
import sys
import xml.etree.ElementTree as ET

ESTADOS = "AC AL AP AM BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RS RR SC SE SP TO".split()
AMBIENTES = (("producao", "P"), ("homologacao", "H"))
# The contingency authorities as the emission forms name them in the sections.
SECAO = {"SVCAN": "SVC-AN", "SVCRS": "SVC-RS"}


def main():
    aqui = os.path.dirname(os.path.abspath(__file__))
    dados = sys.argv[1] if len(sys.argv) > 1 else os.path.join(aqui, "..", "..", "..", "shared", "data", "sefaz")
    raiz = ET.parse(os.path.join(dados, "wsnfe_4.00_mod55.xml")).getroot()
    autorizadores = json.load(open(os.path.join(dados, "autorizadores.json"), encoding="utf-8"))["55"]

    linhas = [";;;;;;;;;;;;;; ENDERECOS DA NF-e (modelo 55) ;;;;;;;;;;;;;;;;",
              "; Gerado por gerar_DOZuServicos.py a partir de wsnfe_4.00_mod55.xml e autorizadores.json", ""]
    proprias = []
    for uf in raiz.findall("UF"):
        sigla = uf.find("sigla").text.strip()
        proprias.append(sigla)
        for ambiente, letra in AMBIENTES:
            linhas.append("[NFe_%s_%s]" % (SECAO.get(sigla, sigla), letra))
            if sigla != "AN":
                linhas.append("Usar=NFe_AN_%s" % letra)
            grupo = uf.find(ambiente)
            for servico in (grupo if grupo is not None else []):
                url = (servico.text or "").strip()
                if url:
                    linhas.append("%s_%s=%s" % (servico.tag, servico.get("version"), url))
            linhas.append("")
    for sigla in ESTADOS:
        if sigla in proprias:
            continue
        for _, letra in AMBIENTES:
            linhas += ["[NFe_%s_%s]" % (sigla, letra), "Usar=NFe_%s_%s" % (autorizadores[sigla], letra), ""]
    linhas += secoes_nfce(dados)
    with open(os.path.join(aqui, "DOZuServicos.ini"), "w", encoding="cp1252", newline="\r\n") as f:
        f.write("\n".join(linhas))


# Where the published data names a service otherwise than the catalogue's readers ask for it.
NOMES_NO_CATALOGO = {"CscNFCe": "AdministrarCSCNFCe"}


def secoes_nfce(dados):
    raiz = ET.parse(os.path.join(dados, "wsnfe_4.00_mod65.xml")).getroot()
    autorizadores = json.load(open(os.path.join(dados, "autorizadores.json"), encoding="utf-8"))["65"]
    consulta = json.load(open(os.path.join(dados, "uri_consulta_nfce.json"), encoding="utf-8"))
    linhas = [";;;;;;;;;;;;;; ENDERECOS DA NFC-e (modelo 65) ;;;;;;;;;;;;;;;;",
              "; Gerado por gerar_DOZuServicos.py a partir de wsnfe_4.00_mod65.xml, autorizadores.json e",
              "; uri_consulta_nfce.json", ""]
    for uf in raiz.findall("UF"):
        sigla = uf.find("sigla").text.strip()
        for ambiente, letra in AMBIENTES:
            linhas.append("[NFCe_%s_%s]" % (sigla, letra))
            autorizador = autorizadores.get(sigla, sigla)
            if autorizador != sigla:
                linhas.append("Usar=NFCe_%s_%s" % (autorizador, letra))
            grupo = uf.find(ambiente)
            for servico in (grupo if grupo is not None else []):
                url = (servico.text or "").strip()
                if not url:
                    continue
                if servico.tag == "NfeConsultaQR":
                    # "200" and "300" are the QR-code versions 2.00 and 3.00.
                    versao = "%.2f" % (int(servico.get("version")) / 100.0)
                    linhas += ["URL-QRCode=%s" % url, "URL-QRCode_%s=%s" % (versao, url)]
                else:
                    nome = NOMES_NO_CATALOGO.get(servico.tag, servico.tag)
                    linhas.append("%s_%s=%s" % (nome, servico.get("version"), url))
            pagina = consulta["1" if letra == "P" else "2"].get(sigla)
            if pagina:
                linhas.append("URL-ConsultaNFCe=%s" % pagina)
            linhas.append("")
    return linhas


if __name__ == "__main__":
    main()
