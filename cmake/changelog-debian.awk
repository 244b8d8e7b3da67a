# Writes CHANGELOG.md as a Debian changelog: one entry per heading "## <version> — <date>",
# each of its paragraphs and "- " items an item "  * ", their following lines indented by four.
# The text before the first heading is about the file, not a version, and is left out.
#   awk -v paquet=<name> -v responsable="<name <address>>" -f changelog-debian.awk CHANGELOG.md
function termine_entree() {
    if (version == "") return
    # Debian dates a version in RFC 5322 form; the changelog gives the day alone.
    commande = "LC_ALL=C date -u -R -d " date_version
    commande | getline date_rfc
    close(commande)
    printf "\n -- %s  %s\n\n", responsable, date_rfc
}

/^## / {
    termine_entree()
    version = $2
    date_version = $4
    printf "%s (%s) unstable; urgency=medium\n\n", paquet, version
    nouvel_element = 1
    next
}
version == "" { next }
/^$/ { nouvel_element = 1; next }
/^- / { print "  * " substr($0, 3); nouvel_element = 0; next }
{
    sub(/^ +/, "")
    print (nouvel_element ? "  * " : "    ") $0
    nouvel_element = 0
}
END { termine_entree() }
