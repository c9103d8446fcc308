// Links every object of the windows library without app/; see CMakeLists.txt.
int main()
{
    return 0;
}
